#pragma once

#include <juce_core/juce_core.h>

#include <atomic>

namespace stompix::vst3wrapper
{
// The thread that is restoring the plug-in's state, if any. The notifications that thread makes
// meanwhile are the restore's own doing and are not passed on; those of other threads are (the
// audio thread's announcements of the values a restore has left). Marked on the restoring thread
// and asked on any, the host's audio thread included.
class RestoringThread final
{
public:
    // True on the thread that is restoring.
    explicit operator bool() const noexcept
    {
        return thread.load() == juce::Thread::getCurrentThreadId();
    }

    // Marks the calling thread as restoring for its lifetime (nothing for no RestoringThread).
    class Scope final
    {
    public:
        explicit Scope(RestoringThread* marked) noexcept
            : restoring(marked),
              previous(marked != nullptr
                           ? marked->thread.exchange(juce::Thread::getCurrentThreadId())
                           : nullptr)
        {
        }

        ~Scope()
        {
            if (restoring != nullptr)
                restoring->thread = previous;
        }

        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        RestoringThread* const restoring;
        const juce::Thread::ThreadID previous;
    };

private:
    std::atomic<juce::Thread::ThreadID> thread{nullptr};
};
} // namespace stompix::vst3wrapper
