#pragma once

#include <QLibrary>

namespace platform {

// A shared library that is loaded only while it is needed. Linked in the usual way, the audio libraries and
// the thirty they depend on would delay the first window and hold memory, sounds or no sounds.
class LateLibrary {
public:
    LateLibrary(const QString& name, int version) : library_(name, version) {}
    ~LateLibrary() { library_.unload(); }
    Q_DISABLE_COPY_MOVE(LateLibrary)

    // False if the library is missing, or lacks a function that was asked for.
    bool isUsable() const { return usable_; }

protected:
    template <class Function>
    Function* find(const char* name)
    {
        const QFunctionPointer function = library_.resolve(name);
        usable_ = usable_ && function != nullptr;
        return reinterpret_cast<Function*>(function);
    }

private:
    QLibrary library_;
    bool usable_ = true;
};

} // namespace platform

// Declares a member of a LateLibrary that is called just like the library's function of that name.
#define LATE_FUNCTION(name) decltype(::name)* const name = find<decltype(::name)>(#name)
