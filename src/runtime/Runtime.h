#pragma once

#include "runtime/Host.h"
#include "runtime/Input.h"
#include "runtime/Scheduler.h"
#include "runtime/audio/Mixer.h"
#include "runtime/display/DrawList.h"
#include "runtime/display/Stage.h"
#include "runtime/library/MissingAssets.h"
#include "runtime/text/Font.h"

/// All that a running game stands on, with or without a window. Whoever makes one injects the random source, the
/// calendar and the store, feeds it input, steps it 30 times a second and shows what it draws.
class Runtime {
public:
    /// Throws LibraryError when the library lacks its font.
    Runtime(const Library& library, Host& host, AudioOutput* audio = nullptr);
    ~Runtime();

    /// Queues input for the next frame. In the background there is none, so the input is dropped.
    void post(Input input);
    void step();
    /// Lists what is on the screen now.
    void draw(DrawList& list);

    /// In the background, step() does nothing.
    void setForeground(bool foreground);
    bool inForeground() const { return myForeground; }

    const MissingAssets& missingAssets() const { return myMissingAssets; }

private:
    Font myFont;
    Scheduler myScheduler;
    Mixer myMixer;
    MissingAssets myMissingAssets;
    Ref<Stage> myStage;
    std::vector<Input> myInputs;
    bool myForeground = true;

    Injected<const Library> myLibraryInjection;
    Injected<Host> myHostInjection;
    Injected<Font> myFontInjection{myFont};
    Injected<Scheduler> mySchedulerInjection{myScheduler};
    Injected<Mixer> myMixerInjection{myMixer};
    Injected<MissingAssets> myMissingAssetsInjection{myMissingAssets};
    Injected<Stage> myStageInjection{*myStage};
};
