#include "color/saturation_bounds.h"

#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tintfolio {
namespace {

// Why no grid colour of the target level t at grid saturation s is nearer than the bound.
//
// At a hue h >= 0 HsvToRgb gives the channels c = float(a * v), where each of the three scales is
// a = 1 - s * (1 - pure) and pure is that channel of HsvToRgb(h, 1, 1); every scale lies in 0..1
// and the channel that is v itself has the scale 1.
// 1. Value indices. Each store moves a channel by at most 2^-24, so the luminance at value v lies
//    within 2^-24 of L * v, with L = 0.3 a_r + 0.59 a_g + 0.11 a_b >= 0.11. Of the luminances 0
//    and above, UnitToLevel takes only those in [t - 0.5, t + 0.5) / 255 to t, and no grid colour
//    has one below 0. So the indices j of the colours of level t lie within 100 (t -+ 0.5) /
//    (255 L). The stores, the float arithmetic below and the distance of the grid value from
//    j / 100 move those ends by less than half a thousandth of a step; kValueStepMargin widens
//    them by about a thousandth.
// 2. Channel differences. From the first to the last of those indices a channel lies between
//    a * v_first and a * v_last, so 255 (reference - c) + 0.5, which the level conversion of the
//    difference truncates, lies between two ends that the float arithmetic below knows to better
//    than a thousandth of a level; kLevelMargin widens them by 1/64 level.
// 3. Levels. Truncation never falls as its argument grows, so each level difference lies between
//    the truncated ends, and its magnitude is at least the gap: the smaller magnitude of the two,
//    or 0 when they differ in sign. ColorDistance never falls as a magnitude grows, so it is more
//    than the weighted sum of the gaps' squares less 0.5.
// 4. The sum. Summed in float, the squares come within 3 parts in 10 million of their exact sum;
//    the bound shrinks the sum by a part in a million and subtracts 1, which covers that, the
//    rounding of those two steps and the 0.5.
// A reference channel beyond +-kReferenceLimit is taken at that limit. Every grid channel lies in
// 0..1, so this only brings the reference nearer and lowers the bound; the gap of such a channel
// is still above 3800 levels, and the bound far above the starting distance 195075.

constexpr float kValueStepMargin = 1.0f / 1024;
constexpr float kLevelMargin = 1.0f / 64;
constexpr float kSumShrink = 1.0f - 1.0f / (1 << 20);
constexpr float kReferenceLimit = 16;
constexpr float kNoCandidate = std::numeric_limits<float>::infinity();

constexpr int kLanes = SaturationBounds::kLanes;

constexpr std::array<float, kLanes> GridSaturations() {
  std::array<float, kLanes> saturations{};
  for (int i = 0; i < kLanes; ++i) saturations[i] = GridFraction(i < kGridSteps ? i : kGridSteps);
  return saturations;
}
alignas(32) constexpr std::array<float, kLanes> kGridSaturations = GridSaturations();

// What the bound pass needs of one search, the same for every saturation.
struct BoundSetup {
  float slope[3];           // per channel: how fast its scale falls as the saturation grows
  float referenceLevel[3];  // per channel: 255 * the reference, within +-kReferenceLimit
  float lowestIndex;        // 100 (t - 0.5) / 255, to be divided by L
  float highestIndex;       // 100 (t + 0.5) / 255, to be divided by L
};

// As SSE2's maxps and minps: the second argument when the first is not greater (or less).
float Max(float a, float b) { return a > b ? a : b; }
float Min(float a, float b) { return a < b ? a : b; }

float ReferenceLevel(float channel) {
  return Min(Max(channel, -kReferenceLimit), kReferenceLimit) * 255.0f;
}

BoundSetup SetUp(float h, Rgb reference, int targetLevel) {
  const Rgb pure = HsvToRgb(h, 1.0f, 1.0f);
  return {{1.0f - pure.r, 1.0f - pure.g, 1.0f - pure.b},
          {ReferenceLevel(reference.r), ReferenceLevel(reference.g), ReferenceLevel(reference.b)},
          static_cast<float>((targetLevel - 0.5) * 100 / 255),
          static_cast<float>((targetLevel + 0.5) * 100 / 255)};
}

// Every operation below has its twin in the SSE2 pass, in the same order, so both passes give the
// same bits. The floats that reach a conversion to int are clamped or bounded by the clamped
// reference levels first.

float Truncate(float x) { return static_cast<float>(static_cast<std::int32_t>(x)); }

std::int32_t CeilOfNonNegative(float x) {
  const std::int32_t whole = static_cast<std::int32_t>(x);
  return static_cast<float>(whole) < x ? whole + 1 : whole;
}

std::int32_t Floor(float x) {
  const std::int32_t whole = static_cast<std::int32_t>(x);
  return static_cast<float>(whole) > x ? whole - 1 : whole;
}

float LevelGap(float referenceLevel, float scaledBy255, float lowValue, float highValue) {
  const float lowest = Truncate(referenceLevel - scaledBy255 * highValue + (0.5f - kLevelMargin));
  const float highest = Truncate(referenceLevel - scaledBy255 * lowValue + (0.5f + kLevelMargin));
  return Max(Max(lowest, -highest), 0.0f);
}

void BoundOneSaturation(const BoundSetup& setup, int lane, SaturationBounds& bounds) {
  const float s = kGridSaturations[lane];
  const float scaleR = 1.0f - s * setup.slope[0];
  const float scaleG = 1.0f - s * setup.slope[1];
  const float scaleB = 1.0f - s * setup.slope[2];
  const float luminance = (scaleR * kRedWeight + scaleG * kGreenWeight) + scaleB * kBlueWeight;
  const float perLuminance = 1.0f / luminance;
  const float lowestIndex =
      Min(Max(setup.lowestIndex * perLuminance - kValueStepMargin, 0.0f), kGridSteps + 1.0f);
  const float highestIndex =
      Min(Max(setup.highestIndex * perLuminance + kValueStepMargin, -1.0f), kGridSteps);
  const std::int32_t first = CeilOfNonNegative(lowestIndex);
  const std::int32_t last = Floor(highestIndex);
  const float lowValue = static_cast<float>(first) * 0.01f;
  const float highValue = static_cast<float>(last) * 0.01f;
  const float gapR = LevelGap(setup.referenceLevel[0], scaleR * 255.0f, lowValue, highValue);
  const float gapG = LevelGap(setup.referenceLevel[1], scaleG * 255.0f, lowValue, highValue);
  const float gapB = LevelGap(setup.referenceLevel[2], scaleB * 255.0f, lowValue, highValue);
  const float sum =
      (gapR * gapR * kRedWeight + gapG * gapG * kGreenWeight) + gapB * gapB * kBlueWeight;
  bounds.distance[lane] = first > last ? kNoCandidate : sum * kSumShrink - 1.0f;
  bounds.firstValue[lane] = first;
  bounds.lastValue[lane] = last;
}

#if defined(__SSE2__)

__m128 Splat(float x) { return _mm_set1_ps(x); }

__m128 ClampSse2(__m128 x, float low, float high) {
  return _mm_min_ps(_mm_max_ps(x, Splat(low)), Splat(high));
}

__m128 TruncateSse2(__m128 x) { return _mm_cvtepi32_ps(_mm_cvttps_epi32(x)); }

__m128i CeilOfNonNegativeSse2(__m128 x) {
  const __m128i whole = _mm_cvttps_epi32(x);
  const __m128 below = _mm_cmplt_ps(_mm_cvtepi32_ps(whole), x);
  return _mm_sub_epi32(whole, _mm_castps_si128(below));
}

__m128i FloorSse2(__m128 x) {
  const __m128i whole = _mm_cvttps_epi32(x);
  const __m128 above = _mm_cmpgt_ps(_mm_cvtepi32_ps(whole), x);
  return _mm_add_epi32(whole, _mm_castps_si128(above));
}

__m128 LevelGapSse2(float referenceLevel, __m128 scaledBy255, __m128 lowValue, __m128 highValue) {
  const __m128 reference = Splat(referenceLevel);
  const __m128 lowest = TruncateSse2(_mm_add_ps(
      _mm_sub_ps(reference, _mm_mul_ps(scaledBy255, highValue)), Splat(0.5f - kLevelMargin)));
  const __m128 highest = TruncateSse2(_mm_add_ps(
      _mm_sub_ps(reference, _mm_mul_ps(scaledBy255, lowValue)), Splat(0.5f + kLevelMargin)));
  const __m128 negatedHighest = _mm_xor_ps(highest, Splat(-0.0f));
  return _mm_max_ps(_mm_max_ps(lowest, negatedHighest), _mm_setzero_ps());
}

void BoundFourSaturations(const BoundSetup& setup, int lane, SaturationBounds& bounds) {
  const __m128 s = _mm_load_ps(&kGridSaturations[lane]);
  const __m128 one = Splat(1.0f);
  const __m128 scaleR = _mm_sub_ps(one, _mm_mul_ps(s, Splat(setup.slope[0])));
  const __m128 scaleG = _mm_sub_ps(one, _mm_mul_ps(s, Splat(setup.slope[1])));
  const __m128 scaleB = _mm_sub_ps(one, _mm_mul_ps(s, Splat(setup.slope[2])));
  const __m128 luminance = _mm_add_ps(
      _mm_add_ps(_mm_mul_ps(scaleR, Splat(kRedWeight)), _mm_mul_ps(scaleG, Splat(kGreenWeight))),
      _mm_mul_ps(scaleB, Splat(kBlueWeight)));
  const __m128 perLuminance = _mm_div_ps(one, luminance);
  const __m128 lowestIndex = ClampSse2(
      _mm_sub_ps(_mm_mul_ps(Splat(setup.lowestIndex), perLuminance), Splat(kValueStepMargin)), 0.0f,
      kGridSteps + 1.0f);
  const __m128 highestIndex = ClampSse2(
      _mm_add_ps(_mm_mul_ps(Splat(setup.highestIndex), perLuminance), Splat(kValueStepMargin)),
      -1.0f, kGridSteps);
  const __m128i first = CeilOfNonNegativeSse2(lowestIndex);
  const __m128i last = FloorSse2(highestIndex);
  const __m128 lowValue = _mm_mul_ps(_mm_cvtepi32_ps(first), Splat(0.01f));
  const __m128 highValue = _mm_mul_ps(_mm_cvtepi32_ps(last), Splat(0.01f));
  const __m128 by255 = Splat(255.0f);
  const __m128 gapR =
      LevelGapSse2(setup.referenceLevel[0], _mm_mul_ps(scaleR, by255), lowValue, highValue);
  const __m128 gapG =
      LevelGapSse2(setup.referenceLevel[1], _mm_mul_ps(scaleG, by255), lowValue, highValue);
  const __m128 gapB =
      LevelGapSse2(setup.referenceLevel[2], _mm_mul_ps(scaleB, by255), lowValue, highValue);
  const __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_mul_ps(gapR, gapR), Splat(kRedWeight)),
                                           _mm_mul_ps(_mm_mul_ps(gapG, gapG), Splat(kGreenWeight))),
                                _mm_mul_ps(_mm_mul_ps(gapB, gapB), Splat(kBlueWeight)));
  const __m128 bound = _mm_sub_ps(_mm_mul_ps(sum, Splat(kSumShrink)), one);
  const __m128 empty = _mm_castsi128_ps(_mm_cmpgt_epi32(first, last));
  const __m128 distance =
      _mm_or_ps(_mm_and_ps(empty, Splat(kNoCandidate)), _mm_andnot_ps(empty, bound));
  _mm_store_ps(&bounds.distance[lane], distance);
  _mm_store_si128(reinterpret_cast<__m128i*>(&bounds.firstValue[lane]), first);
  _mm_store_si128(reinterpret_cast<__m128i*>(&bounds.lastValue[lane]), last);
}

#endif

}  // namespace

SaturationBounds BoundSaturations(float h, Rgb reference, int targetLevel) {
#if defined(__SSE2__)
  const BoundSetup setup = SetUp(h, reference, targetLevel);
  SaturationBounds bounds;
  for (int lane = 0; lane < kLanes; lane += 4) BoundFourSaturations(setup, lane, bounds);
  return bounds;
#else
  return BoundSaturationsPlain(h, reference, targetLevel);
#endif
}

SaturationBounds BoundSaturationsPlain(float h, Rgb reference, int targetLevel) {
  const BoundSetup setup = SetUp(h, reference, targetLevel);
  SaturationBounds bounds;
  for (int lane = 0; lane < kLanes; ++lane) BoundOneSaturation(setup, lane, bounds);
  return bounds;
}

}  // namespace tintfolio
