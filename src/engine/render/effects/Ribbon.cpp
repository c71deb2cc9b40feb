/*
 * Turns a path into a band of quads that faces the viewer. SegmentsOf first drops steps too short
 * to have a direction and measures how far along the path each segment starts. Band then cuts each
 * segment into slices and appends a quad for each, looking up width and colour by the share of the
 * whole length. Neighbours that meet at a gentle angle share one edge, while at a sharp corner or
 * a loose end an unpatterned band gets a cap.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/content/Fields.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

constexpr float kShortestSegment = 1e-4f;
constexpr float kSharpestMitre = 0.8f;  // cosine of the turn; at a sharper corner the band ends and starts anew
constexpr float kSlices = 12.0f;        // over the whole length, so that a straight band still follows its curves

struct Segment {
    Vec3 from;
    Vec3 direction;
    Vec3 side;    // of length 1, across the band as the camera sees it
    float start;  // how far along the path it begins
    float length;
};

std::vector<Segment> SegmentsOf(std::span<const Vec3> path, const EffectView& view) {
    std::vector<Segment> segments;
    float start = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = Distance(path[i - 1], path[i]);
        // Equal points would divide by 0 below; put this way round, the test also skips a length
        // that is not a number.
        if (!(length > kShortestSegment)) continue;
        const Vec3 direction = (path[i] - path[i - 1]) / length;
        const Vec3 side = Normalized(glm::cross(direction, view.TowardsEye(path[i])));
        segments.push_back({path[i - 1], direction, side, start, length});
        start += length;
    }
    return segments;
}

// The side vector that two segments share where they meet, if they do.
std::optional<Vec3> Mitre(const Segment& segment, const Segment* neighbour) {
    if (!neighbour) return std::nullopt;
    const float cosine = glm::dot(segment.side, neighbour->side);
    if (cosine < kSharpestMitre) return std::nullopt;
    // Measured along either side vector, the result is 1, so the band keeps its width through the
    // bend. At a cosine of 0.8 the mitre is 1.05 long. Both segments compute the same vector, so
    // their edges meet.
    return (segment.side + neighbour->side) / (1.0f + cosine);
}

}  // namespace

// Builds the quads of one ribbon. A vertex's uv is its offset from the band's spine in world units, except that a
// patterned band counts u along the whole path.
class Ribbon::Band {
public:
    Band(const Ribbon& ribbon, float length, std::vector<Vertex>& vertices)
        : _ribbon(ribbon), _length(length), _vertices(vertices) {
        if (ribbon.Owner().GetComponentInParents<Canvas>()) _unit = ribbon.Owner().WorldScale().x;
        const double marched = Time::Now(ribbon.GetClock()) * ribbon.scroll;
        // Only the remainder, less than one spacing, is turned into a float, so that a long march
        // keeps its precision. A scroll of 0.2 has marched 0.6 after 3 s, which at spacing 0.5
        // leaves 0.1.
        _patternStart = _unit * static_cast<float>(std::fmod(marched, ribbon.spacing));
    }

    void Add(const Segment& segment, const Segment* previous, const Segment* next) {
        const std::optional<Vec3> startMitre = Mitre(segment, previous);
        const std::optional<Vec3> endMitre = Mitre(segment, next);
        // A segment of a quarter of the path gets 3 slices. Kept segments are longer than 0, so
        // rounding up gives at least one.
        const int slices = CeilToInt(kSlices * segment.length / _length);
        Edge edge = EdgeAt(segment, 0.0f, startMitre.value_or(segment.side));
        if (!startMitre) AddCap(edge, -segment.direction);
        for (int slice = 1; slice <= slices; ++slice) {
            const Vec3 side = slice == slices ? endMitre.value_or(segment.side) : segment.side;
            const Edge ahead = EdgeAt(segment, static_cast<float>(slice) / static_cast<float>(slices), side);
            AddQuad(edge, ahead);
            edge = ahead;
        }
        if (!endMitre) AddCap(edge, segment.direction);
    }

private:
    // A cut across the band.
    struct Edge {
        Vec3 center;
        Vec3 side;
        float halfWidth;
        float u;
        Color color;
    };

    // Relies on the patterned looks standing last in RibbonLook.
    bool IsPatterned() const { return _ribbon.look >= RibbonLook::Dashed; }

    Edge EdgeAt(const Segment& segment, float shareOfSegment, Vec3 side) const {
        const float along = segment.length * shareOfSegment;
        const float share = (segment.start + along) / _length;
        const float taper = _ribbon.taper.Keys().empty() ? 1.0f : _ribbon.taper.Evaluate(share);
        return {segment.from + segment.direction * along, side, 0.5f * _ribbon.width * _unit * taper,
                IsPatterned() ? segment.start + along - _patternStart : 0.0f,
                _ribbon.GetColor() * _ribbon.ColorAt(share)};
    }

    // The shader rounds it off.
    void AddCap(const Edge& end, Vec3 outwards) {
        if (IsPatterned()) return;
        Edge tip = end;
        tip.center += outwards * end.halfWidth;
        // Along the cap, u grows from 0 to the half width, the same reach as the offset across,
        // whichever way the cap points.
        tip.u = end.halfWidth;
        AddQuad(end, tip);
    }

    void AddQuad(const Edge& from, const Edge& to) {
        AddCorner(from, -1.0f);
        AddCorner(from, 1.0f);
        AddCorner(to, 1.0f);
        AddCorner(to, -1.0f);
    }

    void AddCorner(const Edge& edge, float sign) {
        const float offset = sign * edge.halfWidth;
        _vertices.push_back(
            {edge.center + edge.side * offset, Vec2(edge.u, offset), edge.color,
             _ribbon.ShapeCode(static_cast<int>(_ribbon.look), edge.halfWidth, _ribbon.spacing * _unit)});
    }

    const Ribbon& _ribbon;
    float _length;
    std::vector<Vertex>& _vertices;
    float _unit = 1.0f;
    float _patternStart = 0.0f;
};

void Ribbon::Describe(Fields<Ribbon>& fields) {
    fields.Inherit<Effect>()
        .Add("look", &Ribbon::look)
        .Add("width", &Ribbon::width)
        .Add("taper", &Ribbon::taper)
        .Add("spacing", &Ribbon::spacing)
        .Add("scroll", &Ribbon::scroll);
}

void Ribbon::Validate() const {
    // The spacing divides in Band's fmod, where 0 would give no number.
    if (spacing <= 0.0f) throw std::invalid_argument("spacing must be above 0");
}

void Ribbon::AppendBand(std::span<const Vec3> path, const EffectView& view, std::vector<Vertex>& vertices) const {
    const std::vector<Segment> segments = SegmentsOf(path, view);
    if (segments.empty() || width <= 0.0f) return;
    // Equality is exact, so a path that only nearly closes keeps two loose ends.
    const bool isLoop = path.front() == path.back();
    Band band(*this, segments.back().start + segments.back().length, vertices);
    const std::size_t count = segments.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count before taking 1 away keeps the unsigned index from wrapping: of 4 segments,
        // the one before 0 is 3.
        band.Add(segments[i], isLoop || i > 0 ? &segments[(i + count - 1) % count] : nullptr,
                 isLoop || i + 1 < count ? &segments[(i + 1) % count] : nullptr);
    }
}

}  // namespace engine
