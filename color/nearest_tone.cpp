#include "color/nearest_tone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

#include "color/grid_lightness.h"
#include "color/saturation_bounds.h"
#include "color/search_grid.h"
#include "color/tone_pickup.h"

namespace tintfolio {
namespace {

// The sweep goes over the saturations 0 to 1.5 in stretches of 0.002, and looks closer into a
// stretch only where a colour near the given one might be taken in it.
constexpr int kSaturationSteps = 750;
constexpr double kSaturationStep = 0.002;
// How far inside its level a chosen luminance stays, in levels, so that the ratio's rounding
// cannot carry a relative tone into the next level.
constexpr double kLevelMargin = 1.0 / 64;
constexpr TColor kWhite = MakeColor(255, 255, 255);

int SquaredDistance(TColor a, TColor b) {
  const auto square = [](int d) { return d * d; };
  return square(RedOf(a) - RedOf(b)) + square(GreenOf(a) - GreenOf(b)) +
         square(BlueOf(a) - BlueOf(b));
}

// The luminance of a colour in levels, unrounded.
double LuminanceLevel(TColor color) {
  return Luminance(static_cast<float>(RedOf(color)), static_cast<float>(GreenOf(color)),
                   static_cast<float>(BlueOf(color)));
}

// No colour whose luminance falls in `level` is nearer to a colour of luminance `luminance` (both
// in levels) than this. The channels of such a colour, rounded to levels, have a luminance within
// one level of `level`; of all channel differences that move the luminance by d, the smallest
// sum of squares is d^2 / (the sum of the squared weights).
double LeastDistanceAtLevel(int level, double luminance) {
  constexpr double kSquaredWeights = static_cast<double>(kRedWeight) * kRedWeight +
                                     static_cast<double>(kGreenWeight) * kGreenWeight +
                                     static_cast<double>(kBlueWeight) * kBlueWeight;
  const double gap = std::max(std::abs(level - luminance) - 1.0, 0.0);
  return gap * gap / (kSquaredWeights * (1 + 1e-6));
}

// How near to the given colour a colour of each lightness level can lie, in the model the tones
// are derived in.
class LevelReach {
 public:
  LevelReach(TColor given, LightnessModel model) : given_(given), model_(model) {
    if (model == LightnessModel::kClassic) {
      luminance_ = LuminanceLevel(given);
      own_ = std::clamp(static_cast<int>(luminance_ + 0.5), 0, 255);
    } else {
      own_ = std::clamp(UnitToLevel(Lightness(model, given)), 0, 255);
    }
  }

  // The level of the given colour itself.
  int Own() const { return own_; }

  // A lower bound on the distance from the given colour of every colour of the level.
  double LeastDistance(int level) {
    if (model_ == LightnessModel::kClassic) return LeastDistanceAtLevel(level, luminance_);
    int reach = 0;
    while (!WithinReach(reach, level)) ++reach;
    return static_cast<double>(reach) * reach;
  }

 private:
  // Whether a colour whose channels, rounded to levels, all lie within `reach` of the given
  // colour's can have the level. Its channels lie within reach + 0.5 levels, and the lightness
  // grows with every channel, so its level lies between those of the given colour moved that far
  // down and up on every channel. A level beyond that span is `reach` + 1 or more away on some
  // channel.
  bool WithinReach(int reach, int level) {
    while (static_cast<int>(lowest_.size()) <= reach) {
      const double shift = lowest_.size() + 0.5;
      lowest_.push_back(LevelShiftedBy(-shift));
      highest_.push_back(LevelShiftedBy(shift));
    }
    return lowest_[reach] <= level && level <= highest_[reach];
  }

  int LevelShiftedBy(double levels) const {
    const auto channel = [levels](int level) {
      return static_cast<float>(std::clamp((level + levels) / 255, 0.0, 1.0));
    };
    return UnitToLevel(Lightness(
        model_, Rgb{channel(RedOf(given_)), channel(GreenOf(given_)), channel(BlueOf(given_))}));
  }

  TColor given_;
  LightnessModel model_;
  double luminance_ = 0;  // classic only: the given colour's luminance in levels
  int own_ = 0;
  std::vector<int> lowest_;
  std::vector<int> highest_;
};

// One tone's three numbers in the parameters' own terms: the surface's luminance, hue and
// saturation, or a relative tone's ratio and offsets.
struct ToneNumbers {
  float y;
  float hue;
  float sat;
};

ToneNumbers NumbersOf(const ToneParams& p, ToneIndex tone) {
  switch (tone) {
    case kSurface:
      return {p.surfaceY, p.surfaceHue, p.surfaceSat};
    case kShadow:
      return {p.shadowYRatio, p.shadowHueOffset, p.shadowSatOffset};
    default:
      return {p.shadeYRatio, p.shadeHueOffset, p.shadeSatOffset};
  }
}

ToneParams WithNumbers(ToneParams p, ToneIndex tone, ToneNumbers n) {
  switch (tone) {
    case kSurface:
      p.surfaceY = n.y;
      p.surfaceHue = n.hue;
      p.surfaceSat = n.sat;
      break;
    case kShadow:
      p.shadowYRatio = n.y;
      p.shadowHueOffset = n.hue;
      p.shadowSatOffset = n.sat;
      break;
    default:
      p.shadeYRatio = n.y;
      p.shadeHueOffset = n.hue;
      p.shadeSatOffset = n.sat;
      break;
  }
  return p;
}

// How one tone's numbers become its luminance, hue and saturation: as they are for the surface,
// relative to the tone before for the others. Every conversion is checked against the
// derivation itself, so that what it finds is what the derivation gives, bit for bit.
class ToneFrame {
 public:
  ToneFrame(const ToneParams& params, ToneIndex tone)
      : params_(params),
        tone_(tone),
        base_(DeriveToneTargets(params)[tone == kSurface ? 0 : tone - 1]) {}

  DerivedTone Target(ToneNumbers numbers) const {
    return DeriveToneTargets(Params(numbers))[tone_];
  }

  ToneParams Params(ToneNumbers numbers) const { return WithNumbers(params_, tone_, numbers); }

  float SatNumber(float sat) const {
    if (tone_ == kSurface) return sat;
    return static_cast<float>(static_cast<double>(sat) - base_.s);
  }

  // The number that gives the luminance y, which lies well inside its level.
  float YNumber(float y) const {
    if (tone_ == kSurface) return y;
    if (base_.y == 0) return 1;
    return static_cast<float>(static_cast<double>(y) / base_.y);
  }

 private:
  ToneParams params_;
  ToneIndex tone_;
  DerivedTone base_;
};

// A saturation of the sweep: the float it stands for, the tone's number that names it, the
// saturation the derivation makes of that number, and the search's reference there.
struct SaturationPoint {
  float s;
  float number;
  float derived;
  Rgb reference;
};

// A grid colour's differences from the reference in levels, converted as the search converts them.
struct LevelDifferences {
  int r;
  int g;
  int b;
  friend bool operator==(const LevelDifferences&, const LevelDifferences&) = default;
};

// The channels differ by less than 2 (the saturations stop at 1.5), so every conversion fits.
LevelDifferences DifferencesFrom(Rgb reference, Rgb candidate) {
  const auto level = [](double difference) { return static_cast<int>(difference * 255.0 + 0.5); };
  return {level(static_cast<double>(reference.r) - candidate.r),
          level(static_cast<double>(reference.g) - candidate.g),
          level(static_cast<double>(reference.b) - candidate.b)};
}

double Square(int x) { return static_cast<double>(x) * x; }

// ColorDistance of differences whose squares are given.
int WeightedDistance(double red, double green, double blue) {
  return static_cast<int>(red * kRedWeight + green * kGreenWeight + blue * kBlueWeight + 0.5);
}

int SearchDistance(LevelDifferences d) {
  return WeightedDistance(Square(d.r), Square(d.g), Square(d.b));
}

// A grid colour of the level being searched, in scan order.
struct Candidate {
  Rgb color;
  int distance;  // from the given colour
  int column;    // about the grid saturation index it lies at
  // No reference is nearer: every reference has 1 where the colour has its value.
  int leastFromReference;
};

// `valueChannel` is where the hue's colours have their value (0 red, 1 green, 2 blue).
Candidate MakeCandidate(Rgb color, TColor given, int valueChannel) {
  // Of a grid colour's channels, the value is the largest and (1 - s) * value the smallest.
  const float largest = std::max({color.r, color.g, color.b});
  const float smallest = std::min({color.r, color.g, color.b});
  const int column =
      largest > 0 ? static_cast<int>(kGridSteps * (1 - smallest / largest) + 0.5f) : 0;
  Rgb valueAtOne = color;
  (valueChannel == 0 ? valueAtOne.r : valueChannel == 1 ? valueAtOne.g : valueAtOne.b) = 1.0f;
  return {color, SquaredDistance(ColorFromRgb(color), given), column,
          SearchDistance(DifferencesFrom(valueAtOne, color))};
}

// Where HsvToRgb puts the value in each sector of the hue.
constexpr int kValueChannels[6] = {0, 1, 1, 2, 2, 0};

// The least and the most search distance of a grid colour between two saturations, from its
// differences at the two. Every channel of the reference falls or stays as the saturation grows,
// so each difference lies between its values at the two ends, and the distance grows with the
// magnitude of each difference.
struct DistanceRange {
  int least;
  int most;
};

DistanceRange RangeBetween(LevelDifferences a, LevelDifferences b) {
  // The least magnitude is 0 where the two differ in sign; without branches, which the
  // processor would mostly guess wrong.
  const auto leastSquare = [](int x, int y) {
    return Square(std::max({std::min(x, y), -std::max(x, y), 0}));
  };
  const auto mostSquare = [](int x, int y) { return Square(std::max(std::abs(x), std::abs(y))); };
  return {WeightedDistance(leastSquare(a.r, b.r), leastSquare(a.g, b.g), leastSquare(a.b, b.b)),
          WeightedDistance(mostSquare(a.r, b.r), mostSquare(a.g, b.g), mostSquare(a.b, b.b))};
}

using PointAt = std::function<SaturationPoint(float s)>;

// The saturations 0 to 1.5 in steps of 0.002 that every sweep starts from, each worked out when a
// sweep first needs it: most searches end near the pickup's saturation.
class SaturationNet {
 public:
  static constexpr int kSize = kSaturationSteps + 1;

  explicit SaturationNet(PointAt pointAt) : pointAt_(std::move(pointAt)), points_(kSize) {}

  const SaturationPoint& operator[](int k) {
    std::optional<SaturationPoint>& point = points_[static_cast<std::size_t>(k)];
    if (!point) point = pointAt_(static_cast<float>(k * kSaturationStep));
    return *point;
  }

  // The first stretch (from point k - 1 to k, k from 1) whose end reaches the derived saturation
  // `aim`, or the last. The derived saturation grows with the point and lies within a rounding of
  // it, so the look starts where the step puts it.
  int StretchReaching(float aim) {
    int k = static_cast<int>(std::clamp(std::ceil(aim / kSaturationStep), 1.0, kSize - 1.0));
    while (k > 1 && (*this)[k - 1].derived >= aim) --k;
    while (k < kSize - 1 && (*this)[k].derived < aim) ++k;
    return k;
  }

 private:
  PointAt pointAt_;
  std::vector<std::optional<SaturationPoint>> points_;
};

// Whether candidate `winner`, at most `most` away, is taken before `other` wherever `other` is at
// least `least` away: the search takes the first of the nearest.
bool AlwaysBefore(DistanceRange winner, std::size_t winnerIndex, DistanceRange other,
                  std::size_t otherIndex) {
  return winner.most < other.least || (winner.most == other.least && winnerIndex < otherIndex);
}

DistanceRange RangeOf(const Candidate& candidate, const SaturationPoint& low,
                      const SaturationPoint& high) {
  return RangeBetween(DifferencesFrom(low.reference, candidate.color),
                      DifferencesFrom(high.reference, candidate.color));
}

// Blocks of stretches of the net, each with a grid colour of a level that stays near the reference
// across it, found among those of the block's own grid saturations: whatever it keeps out of a
// block is taken nowhere in it, and the others are the block's contenders. Found once for a level,
// as a sweep first reaches a block, and shared by the level's sweeps.
class BlockKeepers {
 public:
  struct Keeper {
    std::size_t index;
    DistanceRange range;
  };

  static constexpr int kStretches = 25;  // 0.05 of saturation
  static constexpr int kCount = kSaturationSteps / kStretches;

  explicit BlockKeepers(const std::vector<Candidate>& candidates) : candidates_(candidates) {}

  static int Count() { return kCount; }
  static int BlockOf(int stretch) { return (stretch - 1) / kStretches; }
  static int FirstStretch(int block) { return block * kStretches + 1; }
  static int LastStretch(int block) { return (block + 1) * kStretches; }
  static const SaturationPoint& Low(int block, SaturationNet& net) {
    return net[block * kStretches];
  }
  static const SaturationPoint& High(int block, SaturationNet& net) {
    return net[(block + 1) * kStretches];
  }

  const Keeper& Of(int block, SaturationNet& net) {
    std::optional<Keeper>& keeper = keepers_[static_cast<std::size_t>(block)];
    if (!keeper) keeper = Find(Low(block, net), High(block, net));
    return *keeper;
  }

  // A candidate the block's keeper does not keep out, and its least distance anywhere in the
  // block.
  struct Contender {
    std::size_t index;
    int least;
  };

  // In scan order, the keeper among them.
  const std::vector<Contender>& Contenders(int block, SaturationNet& net) {
    std::optional<std::vector<Contender>>& contenders =
        contenders_[static_cast<std::size_t>(block)];
    if (!contenders) {
      const Keeper& keeper = Of(block, net);
      const SaturationPoint& low = Low(block, net);
      const SaturationPoint& high = High(block, net);
      contenders.emplace();
      for (std::size_t k = 0; k < candidates_.size(); ++k) {
        const DistanceRange range = RangeOf(candidates_[k], low, high);
        if (!AlwaysBefore(keeper.range, keeper.index, range, k)) {
          contenders->push_back({k, range.least});
        }
      }
    }
    return *contenders;
  }

 private:
  // The candidate of least most distance among those of the block's grid saturations and one more
  // on either side (the last ones for the saturations beyond 1), or else the two nearest them.
  // The candidates come in scan order, so by grid saturation; should a column's rounding put one
  // out of order, the keeper found is only less good.
  Keeper Find(const SaturationPoint& low, const SaturationPoint& high) const {
    const int lastColumn =
        std::min(static_cast<int>(std::lround(high.s * kGridSteps)) + 1, kGridSteps);
    const int firstColumn =
        std::min(static_cast<int>(std::lround(low.s * kGridSteps)) - 1, lastColumn - 2);
    const auto byColumn = [](const Candidate& c, int column) { return c.column < column; };
    auto first = std::lower_bound(candidates_.begin(), candidates_.end(), firstColumn, byColumn);
    auto last = std::lower_bound(first, candidates_.end(), lastColumn + 1, byColumn);
    if (first == last) {
      if (first != candidates_.begin()) --first;
      if (last != candidates_.end()) ++last;
    }
    std::optional<Keeper> keeper;
    for (auto c = first; c != last; ++c) {
      const DistanceRange range = RangeOf(*c, low, high);
      if (!keeper || range.most < keeper->range.most) {
        keeper = Keeper{static_cast<std::size_t>(c - candidates_.begin()), range};
      }
    }
    return *keeper;
  }

  const std::vector<Candidate>& candidates_;
  std::array<std::optional<Keeper>, kCount> keepers_;
  std::array<std::optional<std::vector<Contender>>, kCount> contenders_;
};

// Finds, for the grid colours of one level, the stretches of saturations where the search takes
// one of those near the given colour and the offer could still win, and reports each with the
// colour taken. Between two points of the net each candidate's distance lies in the range its two
// ends give; a candidate whose least distance lies beyond another's most is never taken there.
// Where a near candidate might be taken, the stretch is halved until none of the candidates that
// could be taken changes its differences within a piece, so that every saturation of the piece
// gives the same answer. The stretches are taken outwards from the one that holds the pickup's
// saturation, so that an offer found early keeps the sweep from those further out.
//
// The near candidates are those whose distance from the given colour lies in (inner, radius]:
// a sweep of a wider circle leaves out those a narrower one has swept, which it reported wherever
// they could win.
class LevelSweep {
 public:
  using Report = std::function<void(const Candidate& taken, const SaturationPoint& low,
                                    const SaturationPoint& high)>;
  // Whether an offer of a colour this far from the given one, taken somewhere between the two
  // saturations, could still beat the best so far.
  using CouldWin =
      std::function<bool(int distance, const SaturationPoint& low, const SaturationPoint& high)>;

  struct Circle {
    int inner;
    int radius;
  };

  LevelSweep(const std::vector<Candidate>& candidates, BlockKeepers& blocks, Circle circle,
             PointAt pointAt, CouldWin couldWin, Report report)
      : candidates_(candidates),
        blocks_(blocks),
        keptOut_(blocks.Count()),
        circle_(circle),
        pointAt_(std::move(pointAt)),
        couldWin_(std::move(couldWin)),
        report_(std::move(report)) {
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      if (IsNear(k)) near_.push_back(k);
    }
  }

  // Sweeps outwards from the stretch that holds `aim`, on each side until an offer from the next
  // stretch could not win: the stretches further out lie further from the aim.
  void Run(SaturationNet& net, float aim) {
    aim_ = aim;
    const std::optional<int> nearest = NearestDistance(near_);
    if (!nearest) return;
    int up = net.StretchReaching(aim);
    int down = up - 1;
    bool upOpen = true;
    bool downOpen = down >= 1;
    while (upOpen || downOpen) {
      const bool goUp = upOpen && (!downOpen || std::abs(net[up - 1].derived - aim) <=
                                                    std::abs(net[down].derived - aim));
      const int swept = SweepFrom(net, goUp ? up : down, *nearest, goUp ? 1 : 0);
      if (goUp) {
        up += swept;
        upOpen = swept > 0 && up < SaturationNet::kSize;
      } else {
        down -= swept;
        downOpen = swept > 0 && down >= 1;
      }
    }
  }

 private:
  bool IsNear(std::size_t k) const {
    return candidates_[k].distance > circle_.inner && candidates_[k].distance <= circle_.radius;
  }

  // Sweeps the stretch, or passes over the rest of a block whose keeper keeps the near candidates
  // out, going up (side 1) or down (side 0). Returns how many stretches it dealt with, 0 when no
  // offer from the stretch could win.
  int SweepFrom(SaturationNet& net, int stretch, int nearest, int side) {
    const SaturationPoint& low = net[stretch - 1];
    const SaturationPoint& high = net[stretch];
    if (!couldWin_(nearest, low, high)) return 0;
    const int block = blocks_.BlockOf(stretch);
    if (KeepsNearOut(block, net)) {
      return side == 1 ? blocks_.LastStretch(block) - stretch + 1
                       : stretch - blocks_.FirstStretch(block) + 1;
    }
    side_ = side;
    // Where the last span was kept out, a span twice as long is tried.
    int& span = spans_[side];
    span = std::min(span, side == 1 ? SaturationNet::kSize - stretch : stretch);
    if (span > 1) {
      const int far = side == 1 ? stretch + span - 1 : stretch - span + 1;
      const SaturationPoint& spanLow = side == 1 ? low : net[far - 1];
      const SaturationPoint& spanHigh = side == 1 ? net[far] : high;
      if (!NearMightBeTaken(spanLow, spanHigh, KeeperRange(spanLow, spanHigh))) {
        const int swept = span;
        span *= 2;
        return swept;
      }
    }
    span = 1;
    const DistanceRange keeperRange = KeeperRange(low, high);
    if (!NearMightBeTaken(low, high, keeperRange)) {
      span = 2;
      return 1;
    }
    // What lies beyond the keeper's most distance everywhere in the block, or from every
    // reference, does so here too.
    std::vector<std::size_t> among;
    for (const BlockKeepers::Contender& c : blocks_.Contenders(block, net)) {
      if (std::max(c.least, candidates_[c.index].leastFromReference) <= keeperRange.most) {
        among.push_back(c.index);
      }
    }
    Split(low, high, among);
    return 1;
  }

  // Whether the block's keeper keeps every near candidate out of all of it.
  bool KeepsNearOut(int block, SaturationNet& net) {
    std::optional<bool>& kept = keptOut_[static_cast<std::size_t>(block)];
    if (!kept) {
      const BlockKeepers::Keeper& keeper = blocks_.Of(block, net);
      const SaturationPoint& low = blocks_.Low(block, net);
      const SaturationPoint& high = blocks_.High(block, net);
      kept = std::all_of(near_.begin(), near_.end(), [&](std::size_t k) {
        return AlwaysBefore(keeper.range, keeper.index, RangeOf(candidates_[k], low, high), k);
      });
    }
    return *kept;
  }

  // The least distance from the given colour of the near ones among `indices`.
  std::optional<int> NearestDistance(const std::vector<std::size_t>& indices) const {
    std::optional<int> nearest;
    for (std::size_t k : indices) {
      const int distance = candidates_[k].distance;
      if (IsNear(k) && (!nearest || distance < *nearest)) nearest = distance;
    }
    return nearest;
  }

  // A quick look with the candidate that kept the near ones out last time on the same side,
  // which usually does again.
  DistanceRange KeeperRange(const SaturationPoint& low, const SaturationPoint& high) const {
    return RangeOf(candidates_[keepers_[side_]], low, high);
  }

  bool NearMightBeTaken(const SaturationPoint& low, const SaturationPoint& high,
                        DistanceRange keeperRange) const {
    return std::any_of(near_.begin(), near_.end(), [&](std::size_t k) {
      return candidates_[k].leastFromReference <= keeperRange.most &&
             !AlwaysBefore(keeperRange, keepers_[side_], RangeOf(candidates_[k], low, high), k);
    });
  }

  // Of `among`, those that the search might take between the two points, in scan order.
  std::vector<std::size_t> Contenders(const SaturationPoint& low, const SaturationPoint& high,
                                      const std::vector<std::size_t>& among) {
    std::vector<DistanceRange>& ranges = ranges_;
    ranges.resize(among.size());
    std::size_t surest = 0;
    for (std::size_t n = 0; n < among.size(); ++n) {
      ranges[n] = RangeOf(candidates_[among[n]], low, high);
      if (ranges[n].most < ranges[surest].most) surest = n;
    }
    keepers_[side_] = among[surest];
    std::vector<std::size_t> contenders;
    for (std::size_t n = 0; n < among.size(); ++n) {
      if (n == surest || !AlwaysBefore(ranges[surest], among[surest], ranges[n], among[n])) {
        contenders.push_back(among[n]);
      }
    }
    return contenders;
  }

  // The first of the nearest contenders, as the search takes it.
  std::size_t TakenAt(const SaturationPoint& point,
                      const std::vector<std::size_t>& contenders) const {
    std::size_t taken = contenders.front();
    int nearest = SearchDistance(DifferencesFrom(point.reference, candidates_[taken].color));
    for (std::size_t k : contenders) {
      const int distance = SearchDistance(DifferencesFrom(point.reference, candidates_[k].color));
      if (distance < nearest) {
        taken = k;
        nearest = distance;
      }
    }
    return taken;
  }

  bool SameDifferences(const SaturationPoint& low, const SaturationPoint& high,
                       const std::vector<std::size_t>& contenders) const {
    return std::all_of(contenders.begin(), contenders.end(), [&](std::size_t k) {
      return DifferencesFrom(low.reference, candidates_[k].color) ==
             DifferencesFrom(high.reference, candidates_[k].color);
    });
  }

  void ReportIfNear(std::size_t k, const SaturationPoint& low, const SaturationPoint& high) {
    if (IsNear(k)) report_(candidates_[k], low, high);
  }

  // Narrows the contenders to the stretch from low to high, and halves it while a near one that
  // could win is among them, and more than one, and some contender's differences still change
  // within it; the half nearer the aim first.
  void Split(const SaturationPoint& low, const SaturationPoint& high,
             const std::vector<std::size_t>& among) {
    const std::vector<std::size_t> contenders = Contenders(low, high, among);
    const std::optional<int> nearest = NearestDistance(contenders);
    if (!nearest || !couldWin_(*nearest, low, high)) return;
    if (contenders.size() == 1 || SameDifferences(low, high, contenders)) {
      ReportIfNear(TakenAt(low, contenders), low, high);
      return;
    }
    const float middle = static_cast<float>((static_cast<double>(low.s) + high.s) / 2);
    if (middle <= low.s || middle >= high.s) {
      ReportIfNear(TakenAt(low, contenders), low, low);
      ReportIfNear(TakenAt(high, contenders), high, high);
      return;
    }
    const SaturationPoint point = pointAt_(middle);
    if (aim_ <= point.derived) {
      Split(low, point, contenders);
      Split(point, high, contenders);
    } else {
      Split(point, high, contenders);
      Split(low, point, contenders);
    }
  }

  const std::vector<Candidate>& candidates_;
  BlockKeepers& blocks_;
  // By block: whether its keeper keeps every near candidate out, once the sweep reaches it.
  std::vector<std::optional<bool>> keptOut_;
  Circle circle_;
  PointAt pointAt_;
  CouldWin couldWin_;
  Report report_;
  float aim_ = 0;                  // the derived saturation the offers are measured from
  std::vector<std::size_t> near_;  // the indices of those within the radius
  // On each side of the aim (below, above), the candidate that last kept the near ones out.
  std::array<std::size_t, 2> keepers_{};
  int side_ = 0;
  // On each side, how many stretches to try to pass over at once.
  std::array<int, 2> spans_{1, 1};
  std::vector<DistanceRange> ranges_;  // Contenders' room, kept to spare an allocation a call
};

class NearestToneSearch {
 public:
  NearestToneSearch(const ToneParams& params, ToneIndex tone, TColor color, LightnessModel model)
      : tone_(tone), given_(color), model_(model), frame_(params, tone), reach_(color, model) {
    const ToneParams picked = PickTone(params, tone, color, model);
    const ToneNumbers pickedNumbers = NumbersOf(picked, tone);
    const DerivedTone pickedTarget = frame_.Target(pickedNumbers);
    // Only the order of the levels' gaps from it matters, which -1 and 256 keep for any level
    // further out.
    pickedLevel_ = std::clamp(UnitToLevel(pickedTarget.y), -1, 256);
    pickedY_ = pickedTarget.y;
    pickedSat_ = pickedTarget.s;
    hueNumber_ = pickedNumbers.hue;
    hue_ = pickedTarget.h;
    best_ = {pickedNumbers, SquaredDistance(ColorOf(picked), color), 0, 0, -1, 0};
    // Only a tone derived from numbers that are no numbers (NaN) has a hue beyond 0..360.
    if (!(hue_ >= 0 && hue_ <= 360) || !std::isfinite(pickedSat_)) return;
    SearchLevels();
  }

  NearestTone Result() const {
    const ToneParams params = frame_.Params(best_.numbers);
    const TColor reached = ColorOf(params);
    return {params, given_, reached, SquaredDistance(reached, given_)};
  }

 private:
  // A way to reach a colour, and what makes it better or worse than another: the distance, then
  // how far its level and saturation lie from the pickup's. Of two equally good, the one met first
  // in a scan of the levels in the order searched, each from the lowest saturation up, wins, and
  // the pickup's own numbers before all.
  struct Option {
    ToneNumbers numbers;
    int distance;
    int levelGap;
    float satGap;
    int levelOrder;  // the levels counted in the order searched; -1 for the pickup's numbers
    float s;         // the saturation of the sweep that gave it
    bool Beats(const Option& other) const {
      return std::tie(distance, levelGap, satGap, levelOrder, s) <
             std::tie(other.distance, other.levelGap, other.satGap, other.levelOrder, other.s);
    }
  };

  TColor ColorOf(const ToneParams& params) const {
    return ColorFromRgb(DeriveTones(params, model_)[tone_].color);
  }

  SaturationPoint PointAt(float s) const {
    const float number = frame_.SatNumber(s);
    const float derived = frame_.Target({pickedY_, hueNumber_, number}).s;
    return {s, number, derived, ValueRamp(SplitHue(hue_), derived).At(1.0f)};
  }

  // Outwards from the given colour's own luminance, as long as a level could hold a nearer colour.
  // The least distance a level allows grows with its gap on either side, so once neither side
  // can hold a nearer colour no farther level can.
  void SearchLevels() {
    const int own = reach_.Own();
    for (int gap = 0;; ++gap) {
      bool searched = SearchLevelIfNearer(own + gap);
      if (gap > 0) searched = SearchLevelIfNearer(own - gap) || searched;
      if (!searched) return;
    }
  }

  bool SearchLevelIfNearer(int level) {
    if (level < 0 || level > 255) return false;
    if (reach_.LeastDistance(level) > best_.distance) return false;
    ++levelOrder_;
    SearchLevel(level);
    return true;
  }

  void SearchLevel(int level) {
    const std::optional<float> yNumber = YNumberFor(level);
    if (!yNumber) return;
    const ToneNumbers numbers{*yNumber, hueNumber_, 0};
    const int levelGap = std::abs(level - pickedLevel_);
    const std::vector<Candidate> candidates = CandidatesAt(level);
    if (candidates.empty()) {
      // The classic search gives white for a level no grid colour has; the others search the
      // nearest level one has, whose colours that level's own search offers.
      if (model_ == LightnessModel::kClassic) OfferWhite(numbers, levelGap);
      return;
    }
    // The nearest few candidates usually hold the answer, and the fewer are near, the faster a
    // sweep; so the sweeps widen the circle of near candidates until one of them is taken, or
    // until the circle takes in every candidate that could still be nearer than the best so far.
    std::vector<int> nearness(candidates.size());
    std::transform(candidates.begin(), candidates.end(), nearness.begin(),
                   [](const Candidate& c) { return c.distance; });
    std::sort(nearness.begin(), nearness.end());
    BlockKeepers blocks(candidates);
    int inner = -1;
    for (std::size_t count = 1;; count *= 2) {
      const int radius = std::min(best_.distance, nearness[std::min(count, nearness.size()) - 1]);
      Sweep(candidates, blocks, {inner, radius}, numbers, levelGap);
      if (best_.distance <= radius || count >= nearness.size()) return;
      inner = std::max(inner, radius);
    }
  }

  // A level that no grid colour reaches gives white at every saturation.
  void OfferWhite(ToneNumbers numbers, int levelGap) {
    const SaturationPoint point = PointAt(pickedSat_);
    numbers.sat = point.number;
    Offer({numbers, SquaredDistance(kWhite, given_), levelGap, std::abs(point.derived - pickedSat_),
           levelOrder_, point.s});
  }

  void Sweep(const std::vector<Candidate>& candidates, BlockKeepers& blocks,
             LevelSweep::Circle circle, ToneNumbers numbers, int levelGap) {
    LevelSweep sweep(
        candidates, blocks, circle, [this](float s) { return PointAt(s); },
        [&](int distance, const SaturationPoint& low, const SaturationPoint& high) {
          return Option{numbers, distance, levelGap, LeastSatGap(low, high), levelOrder_, low.s}
              .Beats(best_);
        },
        [&](const Candidate& taken, const SaturationPoint& low, const SaturationPoint& high) {
          // Every saturation from low to high gives the same colour; the one nearest to the
          // pickup's is taken.
          const SaturationPoint point =
              low.s == high.s ? low : PointAt(std::clamp(pickedSat_, low.s, high.s));
          numbers.sat = point.number;
          Offer({numbers, taken.distance, levelGap, std::abs(point.derived - pickedSat_),
                 levelOrder_, point.s});
        });
    sweep.Run(net_, pickedSat_);
  }

  // The least gap from the pickup's saturation of the saturations that the derivation makes
  // between two points: it grows with the point.
  float LeastSatGap(const SaturationPoint& low, const SaturationPoint& high) const {
    if (low.derived <= pickedSat_ && pickedSat_ <= high.derived) return 0;
    return std::min(std::abs(low.derived - pickedSat_), std::abs(high.derived - pickedSat_));
  }

  void Offer(const Option& option) {
    if (option.Beats(best_)) best_ = option;
  }

  // The luminance number of the level: the pickup's own where it lies in the level, otherwise
  // the luminance of the level nearest to the pickup's, a little inside it.
  std::optional<float> YNumberFor(int level) const {
    float y = pickedY_;
    if (UnitToLevel(y) != level) {
      const double low = std::max((level - 0.5 + kLevelMargin) / 255, 0.0);
      const double high = (level + 0.5 - kLevelMargin) / 255;
      y = static_cast<float>(std::clamp(static_cast<double>(pickedY_), low, high));
    }
    const float number = frame_.YNumber(y);
    if (!std::isfinite(number) || UnitToLevel(frame_.Target({number, hueNumber_, 0}).y) != level) {
      return std::nullopt;
    }
    return number;
  }

  std::vector<Candidate> CandidatesAt(int level) const {
    const int valueChannel = kValueChannels[SplitHue(hue_).index];
    if (model_ != LightnessModel::kClassic) {
      std::vector<Candidate> candidates;
      for (const Rgb& color : GridLightness(hue_, model_).ColorsOfLevel(level)) {
        candidates.push_back(MakeCandidate(color, given_, valueChannel));
      }
      return candidates;
    }
    const SaturationBounds bounds = BoundSaturations(hue_, {1.0f, 1.0f, 1.0f}, level);
    const HueSector sector = SplitHue(hue_);
    std::vector<Candidate> candidates;
    for (int i = 0; i <= kGridSteps; ++i) {
      const ValueRamp ramp(sector, GridFraction(i));
      for (int j = bounds.firstValue[i]; j <= bounds.lastValue[i]; ++j) {
        const Rgb color = ramp.At(GridFraction(j));
        if (UnitToLevel(Luminance(color.r, color.g, color.b)) != level) continue;
        candidates.push_back(MakeCandidate(color, given_, valueChannel));
      }
    }
    return candidates;
  }

  ToneIndex tone_;
  TColor given_;
  LightnessModel model_;
  ToneFrame frame_;
  LevelReach reach_;
  int pickedLevel_ = 0;
  float pickedY_ = 0;
  float pickedSat_ = 0;
  float hueNumber_ = 0;
  float hue_ = 0;
  SaturationNet net_{[this](float s) { return PointAt(s); }};
  int levelOrder_ = 0;
  Option best_{};
};

}  // namespace

NearestTone FindNearestTone(const ToneParams& params, ToneIndex tone, TColor color,
                            LightnessModel model) {
  return NearestToneSearch(params, tone, color, model).Result();
}

}  // namespace tintfolio
