// 1 on a mesh's bevel and 0 elsewhere. It fades over the bevel's outermost pixels, which keeps a lit edge smooth.
float Bevel() {
    return Saturate((1.0 - abs(vExtra.x - 2.0)) / max(fwidth(vExtra.x), 1e-3));
}
