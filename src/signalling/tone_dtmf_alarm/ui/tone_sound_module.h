#pragma once

// The entry points of the tone-output module (vr70m-tone-output.so beside the program), which holds
// the sound-card output and the sound libraries it needs, so that they load on the first tone and
// not at every start. Both sides are built together from one source tree and carry the build's stamp
// of their shared interface (VR70M_TONE_MODULE_STAMP): a module left from another build may hold other
// classes, so it is not called.

class ToneOutput;

inline constexpr const char* kToneModuleFileName = "vr70m-tone-output.so";
inline constexpr const char* kToneModuleCreate = "vr70m_create_tone_output";
inline constexpr const char* kToneModuleDestroy = "vr70m_destroy_tone_output";
inline constexpr const char* kToneModuleStampFunction = "vr70m_tone_module_stamp";

extern "C" {
using CreateToneOutputFunction = ToneOutput* (*)();
using DestroyToneOutputFunction = void (*)(ToneOutput*);
using ToneModuleStampFunction = const char* (*)();
}
