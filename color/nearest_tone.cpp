#include "color/nearest_tone.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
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

// A grid colour of the level being searched, in scan order.
struct Candidate {
  Rgb color;
  int distance;  // from the given colour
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

// The least and the most search distance of a grid colour between two saturations, from its
// differences at the two. Every channel of the reference falls or stays as the saturation grows,
// so each difference lies between its values at the two ends, and the distance grows with the
// magnitude of each difference.
struct DistanceRange {
  int least;
  int most;
};

DistanceRange RangeBetween(LevelDifferences a, LevelDifferences b) {
  const auto leastSquare = [](int x, int y) {
    if ((x <= 0 && y >= 0) || (x >= 0 && y <= 0)) return 0.0;
    return std::min(Square(x), Square(y));
  };
  const auto mostSquare = [](int x, int y) { return std::max(Square(x), Square(y)); };
  return {WeightedDistance(leastSquare(a.r, b.r), leastSquare(a.g, b.g), leastSquare(a.b, b.b)),
          WeightedDistance(mostSquare(a.r, b.r), mostSquare(a.g, b.g), mostSquare(a.b, b.b))};
}

// Finds, for the grid colours of one level, every stretch of saturations where the search takes
// one of those near the given colour, and reports it with the colour taken. Between two points
// of the net each candidate's distance lies in the range its two ends give; a candidate whose
// least distance lies beyond another's most is never taken there. Where a near candidate might be
// taken, the stretch is halved until none of the candidates that could be taken changes its
// differences within a piece, so that every saturation of the piece gives the same answer.
class LevelSweep {
 public:
  using PointAt = std::function<SaturationPoint(float s)>;
  using Report = std::function<void(const Candidate& taken, const SaturationPoint& low,
                                    const SaturationPoint& high)>;

  LevelSweep(const std::vector<Candidate>& candidates, int radius, PointAt pointAt, Report report)
      : candidates_(candidates),
        radius_(radius),
        pointAt_(std::move(pointAt)),
        report_(std::move(report)) {
    for (std::size_t k = 0; k < candidates.size(); ++k) {
      all_.push_back(k);
      if (candidates[k].distance <= radius) near_.push_back(k);
    }
  }

  void Run(const std::vector<SaturationPoint>& net) {
    if (near_.empty()) return;
    std::vector<LevelDifferences> low = NearDifferences(net.front());
    for (std::size_t i = 1; i < net.size(); ++i) {
      std::vector<LevelDifferences> high = NearDifferences(net[i]);
      if (NearMightBeTaken(net[i - 1], net[i], low, high)) Split(net[i - 1], net[i], all_);
      low = std::move(high);
    }
  }

 private:
  std::vector<LevelDifferences> NearDifferences(const SaturationPoint& point) const {
    std::vector<LevelDifferences> differences;
    differences.reserve(near_.size());
    for (std::size_t k : near_) {
      differences.push_back(DifferencesFrom(point.reference, candidates_[k].color));
    }
    return differences;
  }

  DistanceRange RangeOf(std::size_t k, const SaturationPoint& low,
                        const SaturationPoint& high) const {
    return RangeBetween(DifferencesFrom(low.reference, candidates_[k].color),
                        DifferencesFrom(high.reference, candidates_[k].color));
  }

  // Whether candidate `winner`, at most `most` away, is taken before `other` wherever `other`
  // is at least `least` away: the search takes the first of the nearest.
  static bool AlwaysBefore(DistanceRange winner, std::size_t winnerIndex, DistanceRange other,
                           std::size_t otherIndex) {
    return winner.most < other.least || (winner.most == other.least && winnerIndex < otherIndex);
  }

  // A quick look with the candidate that kept the near ones out last time, which usually does
  // again.
  bool NearMightBeTaken(const SaturationPoint& low, const SaturationPoint& high,
                        const std::vector<LevelDifferences>& nearLow,
                        const std::vector<LevelDifferences>& nearHigh) const {
    const DistanceRange keeper = RangeOf(keeper_, low, high);
    for (std::size_t n = 0; n < near_.size(); ++n) {
      const DistanceRange range = RangeBetween(nearLow[n], nearHigh[n]);
      if (!AlwaysBefore(keeper, keeper_, range, near_[n])) return true;
    }
    return false;
  }

  // Of `among`, those that the search might take between the two points, in scan order.
  std::vector<std::size_t> Contenders(const SaturationPoint& low, const SaturationPoint& high,
                                      const std::vector<std::size_t>& among) {
    std::vector<DistanceRange> ranges(among.size());
    std::size_t surest = 0;
    for (std::size_t n = 0; n < among.size(); ++n) {
      ranges[n] = RangeOf(among[n], low, high);
      if (ranges[n].most < ranges[surest].most) surest = n;
    }
    keeper_ = among[surest];
    std::vector<std::size_t> contenders;
    for (std::size_t n = 0; n < among.size(); ++n) {
      if (n == surest || !AlwaysBefore(ranges[surest], among[surest], ranges[n], among[n])) {
        contenders.push_back(among[n]);
      }
    }
    return contenders;
  }

  bool IsNear(std::size_t k) const { return candidates_[k].distance <= radius_; }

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

  // Narrows the contenders to the stretch from low to high, and halves it while a near one is
  // among them, and more than one, and some contender's differences still change within it.
  void Split(const SaturationPoint& low, const SaturationPoint& high,
             const std::vector<std::size_t>& among) {
    const std::vector<std::size_t> contenders = Contenders(low, high, among);
    if (std::none_of(contenders.begin(), contenders.end(),
                     [this](std::size_t k) { return IsNear(k); })) {
      return;
    }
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
    Split(low, point, contenders);
    Split(point, high, contenders);
  }

  const std::vector<Candidate>& candidates_;
  int radius_;
  PointAt pointAt_;
  Report report_;
  std::vector<std::size_t> all_;   // the indices of all candidates
  std::vector<std::size_t> near_;  // the indices of those within the radius
  std::size_t keeper_ = 0;         // the candidate that last kept the near ones out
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
    best_ = {pickedNumbers, SquaredDistance(ColorOf(picked), color), 0, 0};
    // Only a tone derived from numbers that are no numbers (NaN) has a hue beyond 0..360.
    if (!(hue_ >= 0 && hue_ <= 360) || !std::isfinite(pickedSat_)) return;
    SetUpNet();
    SearchLevels();
  }

  NearestTone Result() const {
    const ToneParams params = frame_.Params(best_.numbers);
    const TColor reached = ColorOf(params);
    return {params, given_, reached, SquaredDistance(reached, given_)};
  }

 private:
  // A way to reach a colour, and what makes it better or worse than another: the distance, then
  // how far its level and saturation lie from the pickup's.
  struct Option {
    ToneNumbers numbers;
    int distance;
    int levelGap;
    float satGap;
    bool Beats(const Option& other) const {
      if (distance != other.distance) return distance < other.distance;
      if (levelGap != other.levelGap) return levelGap < other.levelGap;
      return satGap < other.satGap;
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

  void SetUpNet() {
    for (int k = 0; k <= kSaturationSteps; ++k) {
      net_.push_back(PointAt(static_cast<float>(k * kSaturationStep)));
    }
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
    for (std::size_t count = 1;; count *= 2) {
      const int radius = std::min(best_.distance, nearness[std::min(count, nearness.size()) - 1]);
      Sweep(candidates, radius, numbers, levelGap);
      if (best_.distance <= radius || count >= nearness.size()) return;
    }
  }

  // A level that no grid colour reaches gives white at every saturation.
  void OfferWhite(ToneNumbers numbers, int levelGap) {
    const SaturationPoint point = PointAt(pickedSat_);
    numbers.sat = point.number;
    Offer(
        {numbers, SquaredDistance(kWhite, given_), levelGap, std::abs(point.derived - pickedSat_)});
  }

  void Sweep(const std::vector<Candidate>& candidates, int radius, ToneNumbers numbers,
             int levelGap) {
    LevelSweep sweep(
        candidates, radius, [this](float s) { return PointAt(s); },
        [&](const Candidate& taken, const SaturationPoint& low, const SaturationPoint& high) {
          // Every saturation from low to high gives the same colour; the one nearest to the
          // pickup's is taken.
          const SaturationPoint point =
              low.s == high.s ? low : PointAt(std::clamp(pickedSat_, low.s, high.s));
          numbers.sat = point.number;
          Offer({numbers, taken.distance, levelGap, std::abs(point.derived - pickedSat_)});
        });
    sweep.Run(net_);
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
    if (model_ != LightnessModel::kClassic) {
      std::vector<Candidate> candidates;
      for (const Rgb& color : GridLightness(hue_, model_).ColorsOfLevel(level)) {
        candidates.push_back({color, SquaredDistance(ColorFromRgb(color), given_)});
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
        candidates.push_back({color, SquaredDistance(ColorFromRgb(color), given_)});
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
  std::vector<SaturationPoint> net_;
  Option best_{};
};

}  // namespace

NearestTone FindNearestTone(const ToneParams& params, ToneIndex tone, TColor color,
                            LightnessModel model) {
  return NearestToneSearch(params, tone, color, model).Result();
}

}  // namespace tintfolio
