// The cloud's two stores, in one SQLite file that several games may share: a tree of JSON values by path, and
// collections of JSON documents.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Database;
class HostThread;

struct CloudResult {
  /// Why the request failed or was cancelled; empty if it went through.
  std::string error;
  /// The value or document as JSON; nothing if there is none.
  std::optional<std::string> json;
  /// Whether a conditional write was made.
  bool written = false;
};

/// Requests are carried out in order; their completions run on the main thread.
class CloudService {
 public:
  using Completion = std::function<void(const CloudResult&)>;

  /// The file is opened at the first request. With an empty path the cloud lasts for this run only.
  CloudService(HostThread& thread, std::filesystem::path file);
  ~CloudService();

  /// A value is read, replaced and removed whole, at the path it was set at.
  void GetValue(std::string path, Completion done);
  void SetValue(std::string path, std::string json, Completion done);
  void RemoveValue(std::string path);

  void GetDocument(std::string collection, std::string id, Completion done);
  void SetDocument(std::string collection, std::string id, std::string json);
  /// In one step: gives an existing document a text field, unless it has that field already.
  void AddField(std::string collection, std::string id, std::string field, std::string value, Completion done);

 private:
  void Request(std::string_view operation, std::function<CloudResult(Database&)> work, Completion done);
  Database& Connect();

  HostThread& thread;
  const std::filesystem::path file;
  std::unique_ptr<Database> database;  ///< Used on the host's thread only.
};
