#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <system_error>

namespace {

constexpr std::string_view HeadEnd = "\r\n\r\n";

int checked(int result) {
  if (result < 0)
    throw std::system_error(errno, std::generic_category(), "loopback server");
  return result;
}

LoopbackHttpServer::Request parseHead(const std::string &head) {
  LoopbackHttpServer::Request request;
  std::istringstream lines(head);
  std::string line;
  lines >> request.method >> request.path;
  std::getline(lines, line);
  while (std::getline(lines, line))
    request.headerLines.push_back(line.substr(0, line.find('\r')));
  return request;
}

std::string format(const LoopbackHttpServer::Answer &answer) {
  std::string text =
      "HTTP/1.1 " + std::to_string(answer.status) + " Scripted\r\n";
  for (const std::string &line : answer.headerLines)
    text += line + "\r\n";
  text += "Connection: close\r\nContent-Length: " +
          std::to_string(answer.body.size());
  text += HeadEnd;
  const bool cut = answer.fault == LoopbackHttpServer::Fault::CutShort;
  return text + answer.body.substr(0, cut ? answer.body.size() / 2
                                          : answer.body.size());
}

} // namespace

std::optional<std::string>
LoopbackHttpServer::Request::header(const std::string &name) const {
  for (const std::string &line : headerLines) {
    if (!line.starts_with(name + ":"))
      continue;
    const size_t value = line.find_first_not_of(' ', name.size() + 1);
    return value == std::string::npos ? "" : line.substr(value);
  }
  return std::nullopt;
}

LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : m_handler(std::move(handler)),
      m_listener(checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))),
      m_stopSignal(checked(eventfd(0, EFD_CLOEXEC))) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  checked(bind(m_listener, reinterpret_cast<sockaddr *>(&address), length));
  checked(listen(m_listener, SOMAXCONN));
  checked(
      getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length));
  m_port = ntohs(address.sin_port);

  m_thread = std::thread([this] {
    while (waitToRead(m_listener)) {
      const int connection = accept(m_listener, nullptr, nullptr);
      if (connection < 0)
        continue;
      serve(connection);
      close(connection);
    }
  });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  eventfd_write(m_stopSignal, 1);
  m_thread.join();
  close(m_listener);
  close(m_stopSignal);
}

void LoopbackHttpServer::answer(const std::string &path, Answer answer) {
  const std::lock_guard lock(m_mutex);
  m_answers[path] = std::move(answer);
}

std::string LoopbackHttpServer::url(const std::string &path) const {
  return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const {
  const std::lock_guard lock(m_mutex);
  return m_requests;
}

void LoopbackHttpServer::serve(int connection) {
  const std::optional<Request> request = readRequest(connection);
  if (!request)
    return;

  const Answer answer = answerFor(*request);
  if (answer.fault == Fault::Stall) {
    waitToRead(connection);
  } else if (answer.fault != Fault::Drop) {
    const std::string text = format(answer);
    send(connection, text.data(), text.size(), MSG_NOSIGNAL);
  }
}

std::optional<LoopbackHttpServer::Request>
LoopbackHttpServer::readRequest(int connection) const {
  std::string bytes;
  while (bytes.find(HeadEnd) == std::string::npos) {
    if (!receive(connection, bytes))
      return std::nullopt;
  }
  const size_t headSize = bytes.find(HeadEnd);
  Request request = parseHead(bytes.substr(0, headSize));
  request.body = bytes.substr(headSize + HeadEnd.size());

  const size_t bodySize =
      std::stoul(request.header("Content-Length").value_or("0"));
  while (request.body.size() < bodySize) {
    if (!receive(connection, request.body))
      return std::nullopt;
  }
  return request;
}

LoopbackHttpServer::Answer
LoopbackHttpServer::answerFor(const Request &request) {
  {
    const std::lock_guard lock(m_mutex);
    m_requests.push_back(request);
    if (const auto fixed = m_answers.find(request.path);
        fixed != m_answers.end())
      return fixed->second;
  }
  return m_handler ? m_handler(request) : Answer{.status = 404};
}

bool LoopbackHttpServer::waitToRead(int socket) const {
  pollfd watched[] = {{m_stopSignal, POLLIN, 0}, {socket, POLLIN, 0}};
  while (poll(watched, std::size(watched), -1) < 0 && errno == EINTR) {
  }
  return watched[0].revents == 0;
}

bool LoopbackHttpServer::receive(int connection, std::string &bytes) const {
  if (!waitToRead(connection))
    return false;
  char buffer[4096];
  const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
  if (count > 0)
    bytes.append(buffer, static_cast<size_t>(count));
  return count > 0;
}
