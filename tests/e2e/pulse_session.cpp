// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the private sound server, asking it with pactl, recording its sink with parec, and
// looking for a sound in what was recorded.
#include "tests/e2e/pulse_session.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "tests/support/missing.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// Reads the whole file and turns each pair of bytes into one 16-bit sample kept as a double. A
// trailing odd byte, such as half a sample still being written, is dropped: a 7-byte file gives 3
// samples. A file that cannot be opened gives no samples.
std::vector<double> readS16(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    std::vector<double> samples;
    samples.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 2 <= bytes.size(); i += 2) {
        std::int16_t s = 0;
        std::memcpy(&s, bytes.data() + i, 2);
        samples.push_back(s);
    }
    return samples;
}

// Only magnitudes above 16 count, so near-silent noise does not start a sound: -17 is audible, 16
// is not.
bool audible(double sample) { return std::abs(sample) > 16; }

}  // namespace

// PipeWire's four programs are checked as two groups, the three server programs before the bus.
// The message names the first group found missing.
const char* missingForServer(SoundServer server) {
    if (server == SoundServer::pulseAudio) {
        return onPath("pulseaudio") ? nullptr
                                    : "pulseaudio (package pulseaudio), the sound server";
    }
    if (!onPath("pipewire") || !onPath("pipewire-pulse") || !onPath("wireplumber")) {
        return "pipewire, pipewire-pulse and wireplumber (packages of those names), the sound server";
    }
    return onPath("dbus-daemon") ? nullptr : "dbus-daemon (package dbus), WirePlumber's session bus";
}

const char* serverName(SoundServer server) {
    return server == SoundServer::pulseAudio ? "PulseAudio" : "PipeWire";
}

// mkdtemp fills in the XXXXXX of `pattern` in place, so after the call `pattern` holds the new
// folder's name.
PulseSession::PulseSession(SoundServer server) : kind_(server) {
    std::string pattern = (fs::temp_directory_path() / "veltrix-pulse-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("no folder for the sound server");
    }
    folder_ = pattern;
    fs::create_directories(folder_ / "run");
    fs::create_directories(folder_ / "home");
    // Setting the permissions replaces them, which leaves the runtime folder at owner-only (0700).
    fs::permissions(folder_ / "run", fs::perms::owner_all);
    std::ofstream(folder_ / "client.conf") << "autospawn = no\n";
    ready_ = start();
}

// Every runtime, config, state and bus path points into `folder_`, so nothing is shared with a
// sound server already running for the user.
Environment PulseSession::serverEnvironment() const {
    return {"HOME=" + (folder_ / "home").string(),
            "XDG_RUNTIME_DIR=" + (folder_ / "run").string(),
            "XDG_CONFIG_HOME=" + (folder_ / "home" / ".config").string(),
            "XDG_STATE_HOME=" + (folder_ / "home" / ".state").string(),
            "PULSE_RUNTIME_PATH=" + (folder_ / "run" / "pulse").string(),
            "DBUS_SESSION_BUS_ADDRESS=unix:path=" + (folder_ / "run" / "bus").string(),
            "PIPEWIRE_RUNTIME_DIR=" + (folder_ / "run").string(), "PIPEWIRE_DEBUG=0",
            "WIREPLUMBER_DEBUG=0", "PULSE_SERVER", "DISPLAY", "WAYLAND_DISPLAY"};
}

// The order of `processes_` matters: the destructor stops the last started first, and
// firstServerProcess counts on the bus being at index 0.
void PulseSession::startProcess(const std::vector<std::string>& argv) {
    processes_.push_back(std::make_unique<ChildProcess>(argv, folder_.string(), serverEnvironment()));
}

// PulseAudio is one process that loads the null sink, stream restoring and the socket at
// socketPath. PipeWire needs four processes and then a pactl request for the sink.
bool PulseSession::start() {
    if (kind_ == SoundServer::pulseAudio) {
        startProcess(
            {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disable-shm=yes", "--log-target=stderr", "--log-level=error",
             "--load=module-null-sink sink_name=veltrix_test rate=48000 channels=2",
             "--load=module-stream-restore restore_device=false",
             "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socketPath().string()});
        return waitForServer();
    }
    // The session bus first, for WirePlumber; then the graph, its session manager, and the
    // PulseAudio protocol the game and the tools speak.
    // A server killed leaves its sockets behind.
    const fs::path bus = folder_ / "run" / "bus";
    // If these were left in place, the exists-waits below would pass at once on a dead server's
    // files. Errors are ignored because the files are usually absent.
    for (const char* left : {"bus", "pipewire-0", "pipewire-0.lock"}) {
        std::error_code ignored;
        fs::remove(folder_ / "run" / left, ignored);
    }
    startProcess({"dbus-daemon", "--session", "--nofork", "--nopidfile", "--nosyslog",
                  "--address=unix:path=" + bus.string()});
    // Waits at most 100 × 20 ms = 2 s. Running out of time is not a failure here; waitForServer
    // decides.
    for (int i = 0; i < 100 && !fs::exists(bus); ++i) {
        std::this_thread::sleep_for(20ms);
    }
    startProcess({"pipewire"});
    for (int i = 0; i < 100 && !fs::exists(folder_ / "run" / "pipewire-0"); ++i) {
        std::this_thread::sleep_for(20ms);
    }
    startProcess({"wireplumber"});
    startProcess({"pipewire-pulse"});
    if (!waitForServer()) {
        return false;
    }
    // pipewire-pulse makes the null sink on asking, and WirePlumber makes it the default.
    if (!pactl({"load-module", "module-null-sink", "sink_name=veltrix_test", "rate=48000",
                "channels=2"})) {
        return false;
    }
    // Polls up to 100 × 50 ms = 5 s until the default sink's name contains veltrix_test. Without
    // it, clients would play somewhere other than the recorded sink.
    for (int i = 0; i < 100; ++i) {
        const std::optional<std::string> info = pactl({"get-default-sink"});
        if (info && info->find("veltrix_test") != std::string::npos) {
            return true;
        }
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

// Up to 100 rounds of 50 ms, about 5 s. A round passes only when every started process still runs,
// the socket file exists and `pactl info` succeeds. A dead process fails each round, so the wait
// runs out rather than ending early.
bool PulseSession::waitForServer() {
    for (int i = 0; i < 100; ++i) {
        std::this_thread::sleep_for(50ms);
        const bool alive = std::all_of(processes_.begin(), processes_.end(),
                                       [](const auto& p) { return p->running(); });
        if (alive && fs::exists(socketPath()) && pactl({"info"}).has_value()) {
            return true;
        }
    }
    return false;
}

// pipewire-pulse's socket lies under run/pulse, where PULSE_RUNTIME_PATH points.
fs::path PulseSession::socketPath() const {
    return kind_ == SoundServer::pulseAudio ? folder_ / "run" / "native"
                                            : folder_ / "run" / "pulse" / "native";
}

PulseSession::~PulseSession() {
    thaw();  // a stopped process would take SIGTERM only once it goes on
    // parec is a client of the server, so it goes before the server's processes.
    stopRecording();
    // SIGTERM by their pids, then SIGKILL, the last started first.
    while (!processes_.empty()) {
        processes_.pop_back();
    }
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(folder_, ignored);
}

Environment PulseSession::clientEnvironment() const {
    return {"PULSE_SERVER=unix:" + socketPath().string(),
            "PULSE_CLIENTCONFIG=" + (folder_ / "client.conf").string(),
            "XDG_RUNTIME_DIR=" + (folder_ / "run").string(),
            "HOME=" + (folder_ / "home").string(), "SDL_AUDIODRIVER=pulseaudio"};
}

// Each entry is split at its first '='; all of clientEnvironment's entries have one. The change
// lasts for this whole process and for what it starts later.
void PulseSession::enterAsClient() const {
    for (const std::string& entry : clientEnvironment()) {
        const std::size_t eq = entry.find('=');
        setenv(entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str(), 1);
    }
}

std::optional<std::string> PulseSession::pactl(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"pactl"};
    argv.insert(argv.end(), args.begin(), args.end());
    // pactl is given 5 s, so a frozen server makes it fail instead of hanging the test.
    return runToEnd(argv, clientEnvironment(), std::nullopt, 5s);
}

std::string PulseSession::sinkInputs() const {
    // A failed pactl reads as an empty listing, so streamsOf then finds no streams.
    return pactl({"list", "sink-inputs"}).value_or("");
}

// Cuts the listing into blocks, each from one "Sink Input #" header to the next one or to the end.
// It keeps the number of each block that names the application exactly, closing quote included. A
// block "Sink Input #7 … application.name = "Veltrix"" gives 7, while "Veltrix2" would not match
// "Veltrix".
std::vector<int> PulseSession::streamsOf(const std::string& applicationName) const {
    const std::string listing = sinkInputs();
    const std::string header = "Sink Input #";
    const std::string name = "application.name = \"" + applicationName + "\"";
    std::vector<int> found;
    std::size_t at = listing.find(header);
    while (at != std::string::npos) {
        const std::size_t next = listing.find(header, at + 1);
        const std::string block = listing.substr(at, next == std::string::npos ? next : next - at);
        if (block.find(name) != std::string::npos) {
            // stoi reads the leading digits after the header and stops at the newline.
            found.push_back(std::stoi(block.substr(header.size())));
        }
        at = next;
    }
    return found;
}

// SIGKILL also ends processes stopped by freeze, so no thaw is needed. Each process then gets up
// to 1 s to be gone.
void PulseSession::kill() {
    stopRecording();
    for (const auto& p : processes_) {
        if (p->running()) {
            ::kill(p->pid(), SIGKILL);
        }
    }
    for (const auto& p : processes_) {
        for (int i = 0; i < 100 && p->running(); ++i) {
            std::this_thread::sleep_for(10ms);
        }
    }
    processes_.clear();
    // The stopped processes are gone, so thaw and the destructor must not signal them again.
    frozen_ = false;
    std::error_code ignored;
    // For PulseAudio, start does not clear old files, and waitForServer would take a leftover
    // socket as a live server.
    fs::remove(socketPath(), ignored);
}

// PipeWire's session bus, started first, is the desktop's and no part of the sound server: the
// game's toolkit speaks to it too.
std::size_t PulseSession::firstServerProcess() const {
    // With PipeWire the bus is at index 0; with PulseAudio index 0 is the server itself.
    return kind_ == SoundServer::pipeWire ? 1 : 0;
}

void PulseSession::freeze() {
    // SIGSTOP cannot be caught or ignored, so the server cannot react to being frozen.
    for (std::size_t i = firstServerProcess(); i < processes_.size(); ++i) {
        ::kill(processes_[i]->pid(), SIGSTOP);
    }
    frozen_ = true;
}

void PulseSession::thaw() {
    // Only signals when freeze ran and no kill came after it.
    if (!frozen_) {
        return;
    }
    for (std::size_t i = firstServerProcess(); i < processes_.size(); ++i) {
        ::kill(processes_[i]->pid(), SIGCONT);
    }
    frozen_ = false;
}

bool PulseSession::startRecording() {
    // Ends any earlier recording and truncates the file, so recorded() holds only what comes from
    // now on.
    stopRecording();
    const fs::path file = folder_ / "recording.raw";
    recordingFd_ = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (recordingFd_ < 0) {
        return false;
    }
    // One channel of s16le at 48000 Hz, so each frame is 2 bytes. parec's output goes to the
    // descriptor opened above.
    recorder_.emplace(std::vector<std::string>{"parec", "-d", "veltrix_test.monitor", "--raw",
                                               "--format=s16le", "--rate=48000", "--channels=1",
                                               "--latency-msec=10"},
                      folder_.string(), clientEnvironment(), std::nullopt, recordingFd_);
    // Recording once the first samples arrive.
    for (int i = 0; i < 200; ++i) {
        // Waits up to 200 × 10 ms = 2 s for the first bytes. On failure parec keeps running until
        // stopRecording.
        if (recordedFrames() > 0) {
            return true;
        }
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

std::size_t PulseSession::recordedFrames() const {
    std::error_code error;
    const auto size = fs::file_size(folder_ / "recording.raw", error);
    // One channel of 16-bit samples, so a 4801-byte file has 2400 frames. A missing file counts as
    // 0.
    return error ? 0 : static_cast<std::size_t>(size / 2);
}

// May be read while parec still writes; readS16 drops a half-written last sample.
std::vector<double> PulseSession::recorded() const { return readS16(folder_ / "recording.raw"); }

void PulseSession::stopRecording() {
    // The recorder goes first, then its descriptor is closed. Setting -1 makes a second call leave
    // the descriptor alone.
    recorder_.reset();
    if (recordingFd_ >= 0) {
        close(recordingFd_);
        recordingFd_ = -1;
    }
}

// sox writes raw signed 16-bit mono at the sink's rate to its standard output ("-"), and that
// output is decoded as in readS16. A failed or timed-out sox gives no samples.
std::vector<double> soundAtSinkRate(const fs::path& wav) {
    const std::optional<std::string> raw =
        runToEnd({"sox", wav.string(), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r",
                  std::to_string(PulseSession::rate), "-"},
                 {}, std::nullopt, 10s);
    std::vector<double> samples;
    if (!raw) {
        return samples;
    }
    for (std::size_t i = 0; i + 2 <= raw->size(); i += 2) {
        std::int16_t s = 0;
        std::memcpy(&s, raw->data() + i, 2);
        samples.push_back(s);
    }
    return samples;
}

std::vector<std::size_t> onsets(const std::vector<double>& recording, int gapMs) {
    // 48000 / 1000 is exactly 48, so the default 60 ms is 2880 samples.
    const std::size_t gap = static_cast<std::size_t>(PulseSession::rate / 1000 * gapMs);
    std::vector<std::size_t> found;
    std::optional<std::size_t> lastAudible;
    for (std::size_t i = 0; i < recording.size(); ++i) {
        if (!audible(recording[i])) {
            continue;
        }
        // The gap is measured from the last audible sample, not from the last onset. With audible
        // samples at 0, 100 and 3000 and a 2880-sample gap, the onsets are 0 and 3000 (3000 − 100
        // = 2900 > 2880).
        if (!lastAudible || i - *lastAudible > gap) {
            found.push_back(i);
        }
        lastAudible = i;
    }
    return found;
}

double likeness(const std::vector<double>& recording, std::size_t at,
                const std::vector<double>& sound) {
    double best = 0;
    // A sound the server starts at once may begin in the part of the sink's buffer it writes
    // over, which its monitor never sees: the first few milliseconds may be missing.
    const int reach = PulseSession::rate / 1000 * 30;
    for (int shift = -reach; shift <= reach; ++shift) {
        double dot = 0, rr = 0, ss = 0;
        for (std::size_t i = 0; i < sound.size(); ++i) {
            // `at + i` is converted to a signed long before the shift, so a window reaching before
            // the recording's start gives a negative j. That position then counts as silence.
            const long j = static_cast<long>(at + i) + shift;
            const double r = j >= 0 && static_cast<std::size_t>(j) < recording.size()
                                 ? recording[static_cast<std::size_t>(j)]
                                 : 0.0;
            dot += r * sound[i];
            rr += r * r;
            ss += sound[i] * sound[i];
        }
        // A window or sound that is all zeros would divide by zero, so it is skipped.
        if (rr > 0 && ss > 0) {
            best = std::max(best, dot / std::sqrt(rr * ss));
        }
    }
    return best;
}

bool anyAudible(const std::vector<double>& samples) {
    return std::any_of(samples.begin(), samples.end(), audible);
}
