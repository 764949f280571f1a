#pragma once

// The decoder models of the simulated site ([DecoderModels] of
// simulator.ini): what each model's outputs, local inputs, audio outputs and
// serial ports are, and what a wall on it can do. A device of a model the
// file does not name has no outputs and no wall capability.

#include "svc_beans_device.h"
#include "svc_beans_wall.h"

#include <string>
#include <vector>

class QSettings;

namespace svc {

struct SimDecoderModel
{
    std::string model;
    int outputs = 4;
    int outputType = 1; // tagChannelType: 1 decoder outputs, 12 decoding-card outputs
    std::list<int> outputFmts;
    int outputFmt = VIDEO_FMT_NONE;
    std::vector<std::string> inputs; // interfaces: BNC, VGA, HDMI, DVI-D, DVI-I, DP, SDI
    int audioOutputs = 0;
    int serialPorts = 0;
    CADUCapability cap;
};

// The models a fresh file holds: the KV controllers "HN-ADU16" and
// "HN-ADU4", the decoder "HN-DEC4" and the recorder with a decoding card
// "HN-NVR8D".
std::vector<SimDecoderModel> defaultDecoderModels();
void writeDecoderModels(QSettings& s, const std::vector<SimDecoderModel>& models);
// Entries of the file replace the default of the same model or add one; a
// broken value keeps the default.
void readDecoderModels(QSettings& s, std::vector<SimDecoderModel>& models);

// The outputs, inputs and audio outputs a device of the model has, named
// after the device.
std::vector<CChannelBean> decoderChannels(const CDeviceBean& device, const SimDecoderModel& model);

// The value that identifies serial port n (from 0) of a device.
unsigned int serialPortId(int n);

} // namespace svc
