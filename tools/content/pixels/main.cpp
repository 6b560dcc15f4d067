// Turns PNG files into the game's own, faster form of picture. Reads lines of "PNG<tab>pixels file" from its input and
// converts them side by side; names every file that fails, and then exits with 1.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/PictureFile.h"

namespace {

struct Job {
  std::filesystem::path png, pixels;
};

std::vector<Job> ReadJobs(std::istream& input) {
  std::vector<Job> jobs;
  for (std::string line; std::getline(input, line);) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) jobs.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return jobs;
}

/// Written under a name of its own first, so that a file that exists is always whole, even with two builds at once.
std::string Convert(const Job& job) {
  PictureFile::Read read = PictureFile::ReadPng(job.png);
  if (const std::string* problem = std::get_if<std::string>(&read)) return *problem;
  std::filesystem::path unfinished = job.pixels;
  unfinished += ".part" + std::to_string(getpid());
  std::string problem = PictureFile::WritePixels(unfinished, std::get<Image>(read));
  std::error_code error;
  if (problem.empty()) std::filesystem::rename(unfinished, job.pixels, error);
  if (error) problem = error.message();
  if (!problem.empty()) std::filesystem::remove(unfinished, error);
  return problem;
}

}  // namespace

int main() {
  const std::vector<Job> jobs = ReadJobs(std::cin);
  std::atomic<size_t> next = 0;
  std::atomic<bool> failed = false;
  std::mutex printing;
  const auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      const std::string problem = Convert(jobs[i]);
      if (problem.empty()) continue;
      failed = true;
      const std::lock_guard lock(printing);
      std::cerr << jobs[i].png.string() << ": " << problem << '\n';
    }
  };
  {
    std::vector<std::jthread> threads;
    const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    for (size_t i = 0; i < std::min(count, jobs.size()); ++i) threads.emplace_back(work);
  }
  return failed ? 1 : 0;
}
