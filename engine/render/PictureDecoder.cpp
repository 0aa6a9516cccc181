/*
 * Loads and trims pictures on one worker thread, in the order they were asked for. `decode` queues
 * a job under the mutex and wakes the worker, which takes jobs one at a time and hands each result
 * to the main thread through `MainThread::finishWork`. Each `beginWork` is matched by one
 * `finishWork`, whether the job ran or was dropped.
 */
#include "engine/render/PictureDecoder.h"

#include "engine/core/MainThread.h"

#include <SDL_thread.h>

namespace engine {

PictureDecoder::PictureDecoder() : m_thread([this](std::stop_token stop) { run(stop); }) {}

PictureDecoder::~PictureDecoder() {
    m_thread.request_stop();
    m_thread.join();
    // The worker has been joined, so the queue can be read without the lock.
    for (; !m_jobs.empty(); m_jobs.pop_front()) MainThread::finishWork();
}

void PictureDecoder::decode(std::string path, Done done) {
    MainThread::beginWork();
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back({std::move(path), std::move(done)});
    m_jobAdded.notify_one();
}

std::optional<PictureDecoder::Job> PictureDecoder::nextJob(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    m_jobAdded.wait(lock, stop, [this] { return !m_jobs.empty(); });
    if (stop.stop_requested()) return std::nullopt;
    Job job = std::move(m_jobs.front());
    m_jobs.pop_front();
    return job;
}

void PictureDecoder::run(std::stop_token stop) {
    while (auto job = nextJob(stop)) {
        auto picture = std::make_shared<std::optional<TrimmedPicture>>();
        if (const auto image = job->path.empty() ? std::nullopt : Image::load(job->path)) picture->emplace(*image);
        MainThread::finishWork([done = std::move(job->done), picture] { done(std::move(*picture)); });
    }
    SDL_TLSCleanup(); // SDL frees a thread's error text only for the threads it started
}

} // namespace engine
