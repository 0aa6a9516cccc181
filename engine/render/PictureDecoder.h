#pragma once

#include "engine/render/TrimmedPicture.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that makes picture files ready for uploading, one after another.
class PictureDecoder {
public:
    using Done = std::function<void(std::optional<TrimmedPicture>)>;

    PictureDecoder();
    /// Waits for the picture in hand, and drops those not yet begun.
    ~PictureDecoder();

    /// `done` runs on the main thread. It gets nothing when the file cannot be decoded, or the path is empty.
    void decode(std::string path, Done done);

private:
    struct Job {
        std::string path;
        Done done;
    };

    std::optional<Job> nextJob(std::stop_token stop);
    void run(std::stop_token stop);

    std::mutex m_mutex;
    std::condition_variable_any m_jobAdded;
    std::deque<Job> m_jobs;
    std::jthread m_thread;
};

} // namespace engine
