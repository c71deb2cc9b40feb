#pragma once

#include "engine/core/TypeName.h"
#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "framework/tools/Checker.h"

// Base of a component that exists once and that everybody can reach. T is the deriving class, which calls the two
// callbacks below if it overrides them. A second instance is logged as an error, and the first one stays.
template <class T>
class SingletonObject : public engine::Component {
public:
    static engine::Ref<T> Instance() { return _instance; }
    static bool IsInitialized() { return static_cast<bool>(_instance); }

protected:
    void OnCreate() override {
        if (_instance) {
            ReportDuplicate(engine::TypeName(typeid(T)));
        } else {
            _instance = static_cast<T*>(this);
        }
    }

    void OnDestroy() override {
        if (_instance.Identity() == Identity()) _instance = nullptr;
    }

private:
    virtual void ReportDuplicate(const std::string& typeName) const {
        engine::Log::Error("Trying to instantiate a second instance of singleton class {0}", typeName);
    }

    static inline engine::Ref<T> _instance;
};

namespace Vexa::Tool {

// The strict kind: a second instance is an exception.
template <class T>
class SingletonObject : public ::SingletonObject<T> {
private:
    void ReportDuplicate(const std::string& typeName) const override {
        Checker::IsTrue(false, "重复实例化单实例 {0}", typeName);
    }
};

}  // namespace Vexa::Tool
