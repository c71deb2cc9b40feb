// How much of this pixel is covered by the lines of a square grid, which are about one pixel wide.
float GridLines(vec2 point, float cellSize) {
    vec2 cells = point * (1.0 / cellSize);
    vec2 pixelsAway = abs(fract(cells + 0.5) - 0.5) / fwidth(cells);
    return Saturate(1.1 - min(pixelsAway.x, pixelsAway.y));
}
