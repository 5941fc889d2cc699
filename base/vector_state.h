#pragma once

namespace tintfolio {

// Tells the processor that no code needs the upper halves of its 256-bit vector registers any
// more. While some earlier code has left them in use, every switch between code built for the
// baseline instruction set, as ours is, and code built for AVX, as the C library's maths
// functions are on newer processors, costs a state transition: a loop calling std::exp per pixel
// ran ten times slower. Call it before such a loop. Does nothing on processors without AVX and
// on other architectures.
void ClearUpperVectorState();

}  // namespace tintfolio
