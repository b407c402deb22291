#pragma once

#include <stdexcept>
#include <string>

namespace framework {

// Base of the framework's exceptions; its name is what the unhandled-exception report shows.
class RuntimeException : public std::runtime_error {
public:
    RuntimeException(std::string kind, const std::string& message) : std::runtime_error(message), kind_(std::move(kind))
    {
    }
    const std::string& kind() const { return kind_; }

private:
    std::string kind_;
};

class NilObjectException : public RuntimeException {
public:
    explicit NilObjectException(const std::string& message = "a required object is missing")
        : RuntimeException("NilObjectException", message)
    {
    }
};

class PluginException : public RuntimeException {
public:
    explicit PluginException(const std::string& message) : RuntimeException("PluginException", message) {}
};

class PropertyListException : public RuntimeException {
public:
    explicit PropertyListException(const std::string& message) : RuntimeException("PropertyListException", message) {}
};

class UnsupportedOperationException : public RuntimeException {
public:
    explicit UnsupportedOperationException(const std::string& message)
        : RuntimeException("UnsupportedOperationException", message)
    {
    }
};

[[noreturn]] inline void RaiseNilObjectException() { throw NilObjectException(); }

// The reference or pointer itself; a nil one raises NilObjectException.
template <class Reference>
Reference NotNil(Reference object)
{
    if (!object) RaiseNilObjectException();
    return object;
}

} // namespace framework
