/*
 * Traces a beam as a list of corner points and lays pooled line renderers along the stretches
 * between them. UpdateLazer sizes the pools, lets Ray follow the bounces by calling itself, and
 * gives the same points to the beam's lines and to the optional aim lines. AttackLine has a pool
 * of its own, whose lines are thinned by a tween and not hidden.
 */
#include "battle/LazerGen.h"

#include <ranges>

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kHeadStart = 0.0001f;  // takes a stretch clear of the mirror that it leaves
// Hits past the tenth on a stretch are not looked at. If none of the ten stops the ray, the
// stretch runs to its full length.
constexpr int kMostHitsPerStretch = 10;
constexpr float kFlashWidth = 2.0f;
constexpr float kFlashSeconds = 0.6f;

// Lays one line on each stretch between the points, and hides the lines that are left over.
void Lay(const std::vector<Ref<LineRenderer>>& lines, const std::vector<Vec3>& points,
         std::optional<float> width = {}) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool isUsed = i + 1 < points.size();
        lines[i]->SetEnabled(isUsed);
        if (!isUsed) continue;
        lines[i]->SetPoints(points[i], points[i + 1]);
        if (width) lines[i]->SetWidth(*width);
    }
}

}  // namespace

void LazerGen::Describe(Fields<LazerGen>& fields) {
    fields.Add("line", &LazerGen::line).Add("aimLine", &LazerGen::aimLine);
}

std::vector<Vec3> LazerGen::UpdateLazer(std::optional<float> width, Vec3 position, Vec3 dir, int reflactCnt,
                                        float maxDistance, LayerMask reflectLayer, LayerMask acrossLayer,
                                        LayerMask blockLayer, Objects& hitObjs) {
    hitObjs.clear();
    UpdateLines(reflactCnt);

    std::vector<Vec3> points;
    // One bounce makes two stretches. It is a variable because Ray counts it down through a
    // reference.
    int stretches = reflactCnt + 1;
    Ray(stretches, position, ToVec2(dir), maxDistance, reflectLayer, acrossLayer, blockLayer, points, hitObjs);
    Lay(_lines, points, width);
    Lay(_lineAmis, points);
    return points;
}

void LazerGen::Ray(int& reflectCnt, Vec3 origin, Vec2 dir, float maxDistance, LayerMask reflectLayer,
                   LayerMask acrossLayer, LayerMask blockLayer, std::vector<Vec3>& positions, Objects& hitObjs) {
    dir = Normalized(dir);
    // Each call adds its own origin, so a bounce point is added by the nested call and appears
    // once.
    positions.push_back(origin);

    const LayerMask stopping = reflectLayer | blockLayer;
    // The length shrinks by as much as the start moves forward, so the stretch still ends at
    // maxDistance. The loop relies on the nearest hit coming first.
    const auto hits =
        Physics::RaycastAll(ToVec2(origin) + dir * kHeadStart, dir, maxDistance - kHeadStart, stopping | acrossLayer);
    for (const RayHit& hit : hits | std::views::take(kMostHitsPerStretch)) {
        hitObjs.push_back(hit.object);
        const int layer = hit.object->Layer();
        // Something that only lets the beam through has been noted in hitObjs by now, and the
        // search goes on behind it.
        if (!stopping.Contains(layer)) continue;

        const Vec3 point = ToVec3(hit.point, origin.z);
        // With two stretches left, the first mirror bounces the ray and leaves one; at the next
        // mirror the count is 1, so the ray ends there like at a wall.
        if (reflectLayer.Contains(layer) && reflectCnt > 1) {
            Ray(--reflectCnt, point, glm::reflect(dir, hit.normal), maxDistance, reflectLayer, acrossLayer, blockLayer,
                positions, hitObjs);
        } else {
            positions.push_back(point);
        }
        return;
    }
    positions.push_back(origin + ToVec3(dir * maxDistance));
}

void LazerGen::Clear() {
    Lay(_lines, {});
    Lay(_lineAmis, {});
}

// The pool grows to the largest number of flashes asked for and never shrinks. Lines beyond the
// present data are left alone, so earlier flashes can finish thinning.
void LazerGen::AttackLine(const std::vector<LazerData>& datas) {
    while (_attackLines.size() < datas.size()) _attackLines.push_back(MakeLine(line));
    for (std::size_t i = 0; i < datas.size(); ++i) {
        LineRenderer& flash = *_attackLines[i];
        flash.SetPoints(datas[i].StartPoint, datas[i].OverPoint);
        // An earlier flash may have left this line at width 0, so each one starts again from full
        // width.
        flash.SetWidth(kFlashWidth);
        tween::To(flash, &LineRenderer::Width, &LineRenderer::SetWidth, 0.0f, kFlashSeconds).SetEase(Ease::OutCubic);
    }
}

void LazerGen::UpdateLines(int size) {
    // A negative size gives no lines: -3 becomes -2 and then 0, before the conversion to unsigned
    // could turn it into a huge count.
    const std::size_t count = std::max(size + 1, 0);
    Resize(_lines, count, line);
    if (aimLine) Resize(_lineAmis, count, aimLine);
}

void LazerGen::Resize(Lines& lines, std::size_t count, const Template& look) const {
    while (lines.size() < count) lines.push_back(MakeLine(look));
    // The object is destroyed before its reference leaves the list, since the list is what leads
    // to it here.
    for (; lines.size() > count; lines.erase(lines.begin())) lines.front()->Owner().DestroyNow();
}

Ref<LineRenderer> LazerGen::MakeLine(const Template& look) const {
    const Ref<Object> made = Instantiate(look, {.parent = Owner()});
    // Switched on explicitly, so that a template kept inactive still gives a visible line.
    made->SetActive(true);
    return made->GetComponent<LineRenderer>();
}
