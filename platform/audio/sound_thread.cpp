/*
 * Hands sound requests from the game's thread to one worker thread that owns the device. Check,
 * Play and Stop leave their request in a single slot under mutex_ and notify wake_; Run takes the
 * slots out, releases the lock and does the slow device work. Between requests it sleeps until
 * nextLook_, when LookAtDevice decides whether the sound is still playing, has run dry or the
 * device may close. Outcomes travel back through Deliver to the event loop of receiver_.
 */
#include "platform/audio/sound_thread.h"

#include <QMetaObject>
#include <QTimer>
#include <exception>

namespace padanka {
namespace {

// Rounds down to whole milliseconds; half of AudioBytesPerSecond gives 500 ms. The count is
// widened to 64 bits before the multiplication so that a long sound cannot overflow it.
std::chrono::milliseconds Duration(const std::vector<std::uint8_t>& samples) {
    return std::chrono::milliseconds(std::int64_t(samples.size()) * 1000 / AudioBytesPerSecond);
}

// Whole frames of silence (zero in signed samples), then the sound.
std::vector<std::uint8_t> AfterSilence(std::chrono::milliseconds silence,
                                       const std::vector<std::uint8_t>& samples) {
    constexpr std::size_t FrameBytes = AudioChannels * 2;
    // The division by 1000 comes before FrameBytes, so a part of a frame is dropped and the sound
    // after it stays aligned: 5 ms at 44100 Hz would be 220 frames, not 220.5.
    std::vector<std::uint8_t> joined(std::size_t(silence.count()) * AudioFrequency / 1000 *
                                     FrameBytes);
    joined.insert(joined.end(), samples.begin(), samples.end());
    return joined;
}

} // namespace

// thread_ is declared last in the class, so every field Run uses is built before the thread
// starts.
SoundThread::SoundThread(std::unique_ptr<AudioOutput> output)
    : output_(std::move(output)), thread_([this] { Run(); }) {}

SoundThread::~SoundThread() {
    {
        // Set under the lock, so the change cannot fall between Run's test of quit_ and its going
        // to sleep, where the wake-up would be lost.
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SoundThread::Check(std::function<std::string()> openSound, CheckAnswer answer) {
    // Handed over a while after the event loop runs: at start-up the window's
    // first paint and the player's first clicks go first, and loading the
    // sound libraries never competes with them.
    QTimer::singleShot(CheckDelay, &receiver_,
                       [this, check = Checking{std::move(openSound), std::move(answer)}] {
                           {
                               const std::lock_guard lock(mutex_);
                               check_ = check;
                           }
                           wake_.notify_one();
                       });
}

void SoundThread::Play(Samples samples, const std::filesystem::path& file) {
    {
        const std::lock_guard lock(mutex_);
        next_ = Sound{std::move(samples), file};
        // Set here rather than by the sound thread, so Busy answers true as soon as Play returns.
        busy_ = true;
    }
    wake_.notify_one();
}

void SoundThread::Stop() {
    {
        const std::lock_guard lock(mutex_);
        // A Sound without samples is a request to stop, unlike an empty next_, which asks for
        // nothing. It also replaces a sound still waiting.
        next_ = Sound{};
        busy_ = false;
    }
    wake_.notify_one();
}

bool SoundThread::Busy() const {
    const std::lock_guard lock(mutex_);
    return busy_;
}

void SoundThread::Run() {
    std::unique_lock lock(mutex_);
    const auto asked = [this] { return quit_ || check_ || next_; };
    while (!quit_) {
        if (!deviceOpen_) {
            // With the device closed there is nothing to look at, so only a request or quitting
            // ends the wait.
            wake_.wait(lock, asked);
        } else if (!asked()) {
            wake_.wait_until(lock, nextLook_, asked);
        }
        if (quit_) {
            break;
        }
        // Both requests are moved out under the lock, so new ones can arrive, and Busy can answer,
        // while the device works.
        std::optional<Checking> check = std::exchange(check_, std::nullopt);
        std::optional<Sound> next = std::exchange(next_, std::nullopt);
        lock.unlock();
        if (check) {
            Answer(*check);
        }
        if (next) {
            Handle(*next);
        }
        if (deviceOpen_ && Clock::now() >= nextLook_) {
            LookAtDevice();
        }
        lock.lock();
    }
    lock.unlock();
    if (deviceOpen_) {
        output_->Stop();
        CloseDevice();
    }
}

void SoundThread::Answer(const Checking& check) {
    // The device first: without one, the sound need not even be read.
    std::string failure = OpenDevice();
    if (failure.empty()) {
        // Nothing was played, so the server holds nothing: the device closes
        // at once unless a sound plays.
        nextLook_ = Clock::now();
        if (!closeAt_ && output_->Remaining().count() == 0) {
            closeAt_ = nextLook_;
        }
        failure = check.openSound();
    }
    Deliver([answer = check.answer, failure] { answer(failure); });
}

void SoundThread::Handle(const Sound& sound) {
    if (!sound.samples) {
        if (deviceOpen_) {
            output_->Stop();
        }
        return;
    }
    if (const std::string failure = OpenDevice(); !failure.empty()) {
        Fail(sound.file, "zvukové zařízení chybí: " + failure);
        return;
    }
    // The silence is needed once per opening; a later sound on the same open device starts
    // straight away.
    const std::chrono::milliseconds leadIn =
        unplayed_ ? output_->LeadIn() : std::chrono::milliseconds(0);
    try {
        if (leadIn.count() > 0) {
            output_->Play(AfterSilence(leadIn, *sound.samples));
        } else {
            output_->Play(*sound.samples);
        }
    } catch (const std::exception& error) {
        Fail(sound.file, error.what());
        return;
    }
    // Reached only when Play did not throw, so after a failure the next sound still gets its
    // lead-in.
    unplayed_ = false;
    // The expected end, such as 1200 ms from now for 200 ms of silence and a 1000 ms sound.
    // Clearing closeAt_ below calls off a closing planned after the previous sound.
    nextLook_ = Clock::now() + leadIn + Duration(*sound.samples);
    closeAt_.reset();
}

std::string SoundThread::OpenDevice() {
    // A server that went away leaves a dead device: it is opened afresh, and a
    // server that is still gone fails like a missing device.
    if (deviceOpen_ && !output_->Working()) {
        CloseDevice();
    }
    if (deviceOpen_) {
        return {};
    }
    try {
        output_->Open();
    } catch (const std::exception& error) {
        return error.what();
    }
    deviceOpen_ = true;
    unplayed_ = true;
    return {};
}

void SoundThread::LookAtDevice() {
    const Clock::time_point now = Clock::now();
    // A device that died will never report its queue empty in a useful way, so the sound counts as
    // over and Busy does not stay true.
    if (!output_->Working()) {
        CloseDevice();
        MarkHeard();
        return;
    }
    // The expected end was too early: look again when the device says its queue will be dry.
    if (const std::chrono::milliseconds remaining = output_->Remaining(); remaining.count() > 0) {
        nextLook_ = now + remaining;
        return;
    }
    MarkHeard();
    // The first look at a dry queue only sets the closing time, 600 ms on, and a later look closes
    // the device, unless a new sound has cleared closeAt_ meanwhile.
    if (!closeAt_) {
        closeAt_ = now + ServerTail;
        nextLook_ = *closeAt_;
    } else if (now >= *closeAt_) {
        CloseDevice();
    }
}

void SoundThread::CloseDevice() {
    output_->Close();
    deviceOpen_ = false;
    closeAt_.reset();
}

void SoundThread::MarkHeard() {
    const std::lock_guard lock(mutex_);
    // A request that arrived while the last sound was ending has already set busy_ its own way,
    // which must stand.
    if (!next_) {
        busy_ = false;
    }
}

// The sound is marked as over before the report is queued. The lambda copies file and reason
// because it runs after the caller's Sound may be gone, and failureHandler_ is read only there, on
// the receiver's thread.
void SoundThread::Fail(const std::filesystem::path& file, const std::string& reason) {
    MarkHeard();
    Deliver([this, file, reason] {
        if (failureHandler_) {
            failureHandler_(file, reason);
        }
    });
}

void SoundThread::Deliver(std::function<void()> work) {
    QMetaObject::invokeMethod(&receiver_, std::move(work), Qt::QueuedConnection);
}

} // namespace padanka
