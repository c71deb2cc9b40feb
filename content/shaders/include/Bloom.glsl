// The bloom's own pictures hold colours up to this bright.
const float kBloomRange = 2.0;
