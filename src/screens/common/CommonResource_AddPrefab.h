#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

// The "+n" beside a gold counter. It sums gains that come in quick succession; once they stop, it slips into its
// parent and reports the sum.
class CommonResource_AddPrefab : public engine::Component {
public:
    static void Describe(engine::Fields<CommonResource_AddPrefab>& fields);

    void AddNumber(int number, engine::Action<int> callback);
    // It has made its report: a further gain needs a new label.
    bool IsLeaving() const { return _isLeaving; }

private:
    void OnFrame() override;

    engine::Routine Count();
    void Leave();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> numberText;

    engine::JobHandle ct;
    int addNum = 0;
    int oldAddNum = 0;  // what the last finished count ended on
    engine::Action<int> _CallBack;
    float timer = 0.0f;  // real seconds since the count ended
    bool _isLeaving = false;
};
