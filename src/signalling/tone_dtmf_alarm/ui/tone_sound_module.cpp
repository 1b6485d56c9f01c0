#include "signalling/tone_dtmf_alarm/ui/tone_sound_module.h"

#include "signalling/tone_dtmf_alarm/ui/qt_tone_output.h"

extern "C" {

// The output on the default device, created and destroyed inside the module that knows its type.
ToneOutput* vr70m_create_tone_output() { return new QtToneOutput; }

void vr70m_destroy_tone_output(ToneOutput* output) { delete output; }

const char* vr70m_tone_module_stamp() { return VR70M_TONE_MODULE_STAMP; }
}
