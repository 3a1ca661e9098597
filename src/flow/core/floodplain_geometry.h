#pragma once
// A surveyed natural cross-section divided into a main channel between two bank points and a
// floodplain on either side, each with its own Manning roughness: the flow at one water level,
// and the split of a discharge between main channel and floodplain in proportion to their
// conveyance.
// Offsets and elevations in m, areas in m², discharges in m³/s, slope as a decimal fraction.
// Section points are held in single precision, as they are read from the survey file.
#include <span>
#include <string>
#include <vector>

namespace qelvan::floodplain {

// Chézy's coefficient C = R^(1/6) / n takes the exponent as 1 ÷ 6 in double precision (the
// flow at a level and the bounds on it alike).
inline constexpr double sixth = 1.0 / 6.0;

// Slope and roughness of the reach.
struct Reach {
    float i = 0;   // bed slope
    double nc = 0; // Manning roughness of the main channel
    float nt = 0;  // Manning roughness of the floodplains
};

// The bank points that bound the main channel, as indices of the section points counted
// from 1 (0 = none).
struct Banks {
    int kt = 0;    // left bank point, X(kt) = Xt
    int kc = 0;    // right bank point, X(kc) = Xc
    float bc0 = 0; // Xc − Xt: the widest the main channel can be, m

    // Both offsets found, the left bank point before the right one: there is a main channel.
    bool boundChannel() const { return kt > 0 && kc > 0 && kt < kc; }
};

// Finds the bank points whose offsets equal Xt and Xc in single precision; when several
// points match, the last one counts. An offset that matches no point gives the index 0.
Banks matchBanks(const std::vector<float>& x, float xt, float xc);

// The steps of the flow at one level, in the order they are computed.
enum class Stage {
    None,
    Areas,            // A, At, Ac
    Perimeters,       // χ, χt, χc
    Width,            // W
    ChannelWidth,     // Bc
    FloodplainWidth,  // Bt
    Radius,           // R
    ChannelRadius,    // Rc
    ChannelDepth,     // Hc
    FloodplainRadius, // Rt
    FloodplainDepth,  // Ht
    Roughness,        // ne
    Chezy,            // C
    ChannelChezy,     // Cc
    FloodplainChezy,  // Ct
    Discharge,        // P
};

// Everything the flow at one water level gives.
struct Flow {
    double z = 0;    // water level Z, m
    double a = 0;    // flow area A of the whole section
    double chi = 0;  // wetted perimeter χ
    double at = 0;   // floodplain area At (both sides)
    float chit = 0;  // floodplain wetted perimeter χt
    double ac = 0;   // main-channel area Ac
    double chic = 0; // main-channel wetted perimeter χc
    float w = 0;     // water-surface width W
    float bc = 0;    // main-channel width Bc = min(Xc − Xt, W)
    float bt = 0;    // floodplain width Bt = W − Bc
    double r = 0;    // hydraulic radius R = A / χ
    double rc = 0;   // main-channel hydraulic radius Rc
    float hc = 0;    // main-channel mean depth Hc = Ac / Bc
    double rt = 0;   // floodplain hydraulic radius Rt
    double ht = 0;   // floodplain mean depth Ht = At / Bt
    double ne = 0;   // equivalent roughness of the whole section
    double c = 0;    // Chézy coefficient of the section, m^½/s
    float cc = 0;    // Chézy coefficient of the main channel
    double ct = 0;   // Chézy coefficient of the floodplain
    double p = 0;    // discharge of the section by Chézy's formula, m³/s

    // The last step that has given its quantities a value, at this level or an earlier one
    // evaluated into the same Flow: the quantities of later steps were never computed.
    Stage known = Stage::None;
};

// A discharge divided in proportion to the conveyances K = H^½ · C · A of the two parts.
struct Split {
    double kc = 0; // main-channel conveyance, m³/s
    double kt = 0; // floodplain conveyance, m³/s
    float qc = 0;  // main-channel discharge
    double qt = 0; // floodplain discharge
};

// Splits the discharge t by the conveyances of `f`. No discharge over parts that carry no
// conveyance at all (the level wets nothing) gives nothing to either part; a discharge
// with no conveyance to carry it is a CalcFailure.
Split splitDischarge(const Flow& f, double t);

// A surveyed section with its working places: index 0 and N + 1 stand beyond the end
// points and are filled anew for each pass over the section. Evaluating a level allocates
// nothing, so a depth search can evaluate a million levels cheaply.
class Section {
  public:
    // Points 1 … N from the left bank to the right bank (x[0], y[0] is point 1). Throws
    // CalcFailure when there are no points, the lists differ in length, or a bank index
    // lies beyond the last point.
    Section(const std::vector<float>& x, const std::vector<float>& y, Banks banks);

    int points() const { return n_; }
    // The surveyed points 1 … N.
    std::span<const float> offsets() const { return {x_.data() + 1, std::size_t(n_)}; }
    std::span<const float> elevations() const { return {y_.data() + 1, std::size_t(n_)}; }
    const Banks& banks() const { return banks_; }
    // Bed level Zb: the lowest point, kept as the text of its single-precision value
    // (7 significant digits) and used as the number that text reads back as.
    const std::string& bedText() const { return bedText_; }
    double bed() const { return bed_; }

    // The flow at the level z. Fields of `f` are written step by step in the order of
    // Stage: when a step fails (CalcFailure) the steps before it already hold this level's
    // values, and `f.known` tells which quantities hold any value at all.
    void flowAt(double z, const Reach& reach, Flow& f);

  private:
    float crossing(int a, int b, float zs) const;
    bool atOrAbove(double z, int k) const; // Z ≥ Y(k)
    bool atOrBelow(double z, int k) const; // Z ≤ Y(k)
    void addArea(double z, float zs, int k, double& s);
    void addPerimeter(double z, float zs, int k, double& s);
    struct Parts {
        double left = 0, channel = 0, right = 0;
    };
    using AddBeside = void (Section::*)(double z, float zs, int k, double& s);
    Parts byParts(double z, float zs, AddBeside add, const std::vector<float>& partial);
    void areas(double z, float zs, Flow& f);
    void perimeters(double z, float zs, Flow& f);
    float surfaceWidth(double z, float zs) const;

    int n_ = 0;
    std::vector<float> x_, y_;       // offsets and elevations, places 0 … N + 1
    std::vector<float> dA2_, dChi2_; // the partial segment beyond each wet point
    bool walls_ = false;             // the end places stand for the water level itself
    Banks banks_;
    std::string bedText_;
    double bed_ = 0;
};

} // namespace qelvan::floodplain
