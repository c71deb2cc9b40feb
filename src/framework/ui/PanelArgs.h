// What a panel is opened with. The opener needs only the panel's name:
//
//     App::UI().ShowPanel("RewardPanel", PanelArgs(true));
//
// and the panel names each argument list it takes among its bases:
//
//     class RewardPanel : public UIPanel, public OpensWith<bool> {
//         void Initialize(bool isMainScene) override;
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/scene/Component.h"

namespace Vexa::UI {

// One overload of a panel's Initialize. The parameters are plain values, without const or &.
template <class... Parameters>
class OpensWith {
    static_assert((std::is_same_v<Parameters, std::decay_t<Parameters>> && ...), "take panel arguments by value");

public:
    virtual void Initialize(Parameters... parameters) = 0;

protected:
    ~OpensWith() = default;
};

namespace detail {

// The parameter type that an argument selects: its own, except that every kind of text is a std::string.
template <class T>
using ParameterFor = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;

template <class T>
inline constexpr bool kIsAction = false;
template <class... Args>
inline constexpr bool kIsAction<engine::Action<Args...>> = true;

// A pointer, a null or a bare lambda could never select an overload: pass a Ref or an Action.
// clang-format off
template <class T>
concept IsPanelArgument = !std::is_null_pointer_v<T> && !std::is_member_pointer_v<T> &&
                          !std::is_pointer_v<ParameterFor<T>> && (kIsAction<T> || !requires { &T::operator(); });
// clang-format on

}  // namespace detail

// An argument list on its way to the Initialize whose parameters have exactly these types.
class PanelArgs {
public:
    PanelArgs() : _deliver(Deliverer()) {}

    template <detail::IsPanelArgument... Values>
    explicit PanelArgs(Values... values) : _deliver(Deliverer(detail::ParameterFor<Values>(std::move(values))...)) {}

    // Does nothing when the panel has no such overload.
    void DeliverTo(engine::Component& panel) const { _deliver(panel); }

private:
    using Deliver = std::function<void(engine::Component&)>;

    template <class... Values>
    static Deliver Deliverer(Values... values) {
        return [=](engine::Component& panel) {
            if (auto* overload = dynamic_cast<OpensWith<Values...>*>(&panel)) overload->Initialize(values...);
        };
    }

    Deliver _deliver;
};

}  // namespace Vexa::UI

// Nearly every screen opens another.
using Vexa::UI::PanelArgs;
