#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/System.h"

// A handle to an object on the Java side of a phone app. Calling a method that its class lacks throws.
class JavaObject {
public:
    using Arguments = std::vector<std::variant<std::string, double, const JavaObject*>>;
    // None for null, and from a method without a result.
    using Result = std::optional<std::string>;

    virtual ~JavaObject() = default;

    virtual Result Call(const std::string& method, const Arguments& arguments = {}) = 0;
    virtual Result CallStatic(const std::string& method, const Arguments& arguments = {}) = 0;
};

// The way to the Java side. Main thread only.
class JavaBridge : public engine::System {
public:
    static JavaBridge& Current();

    // Runs the class's constructor without arguments. Throws for a class that the app lacks.
    virtual std::unique_ptr<JavaObject> New(const std::string& className) = 0;
    virtual std::unique_ptr<JavaObject> CurrentActivity() = 0;
};
