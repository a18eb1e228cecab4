#include "Ferrymond/FtpSession.h"

#include <QFile>
#include <QUrl>
#include <cstdio>
#include <cstring>
#include <curl/curl.h>
#include <mutex>

namespace {

void initCurl() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURL* handle(void* p) { return static_cast<CURL*>(p); }

void wipe(QByteArray& bytes) {
  bytes.fill('\0');
  bytes.clear();
}

size_t readFile(char* buffer, size_t size, size_t count, void* file) {
  return std::fread(buffer, size, count, static_cast<FILE*>(file));
}

QByteArray encodedPath(const QStringList& path) {
  QByteArray out;
  for (const QString& name : path) {
    out += '/';
    out += QUrl::toPercentEncoding(name);
  }
  return out;
}

}  // namespace

FtpSession::FtpSession(const FtpEndpoint& endpoint) {
  initCurl();
  user_ = endpoint.user.toUtf8();
  password_ = endpoint.password.toUtf8();
  proxy_ = endpoint.proxy.toUtf8();
  const QString host = endpoint.host.contains(QLatin1Char(':')) ? QLatin1Char('[') + endpoint.host + QLatin1Char(']')
                                                                 : endpoint.host;
  url_ = "ftp://" + QUrl::toPercentEncoding(host, "[]:") + ':' + QByteArray::number(endpoint.port) + '/';
  if (!endpoint.valid) {
    dead_ = true;
    error_ = QStringLiteral("The address is no FTP address.");
    return;
  }
  CURL* c = curl_easy_init();
  curl_ = c;
  if (!c) {
    dead_ = true;
    error_ = QStringLiteral("No FTP connection can be made.");
    return;
  }
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer_);
  curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
  curl_easy_setopt(c, CURLOPT_USERNAME, user_.constData());
  curl_easy_setopt(c, CURLOPT_PASSWORD, password_.constData());
  // libcurl keeps its own copy; ours goes at once.
  wipe(password_);
  // An empty proxy turns off the environment's proxies as well.
  curl_easy_setopt(c, CURLOPT_PROXY, proxy_.constData());
  curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
  curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
  curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 20L);
  curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
}

FtpSession::~FtpSession() { quit(); }

QByteArray FtpSession::urlOf(const QStringList& path) const {
  // "%2F" makes the path start at the server's root rather than at the
  // folder the login lands in.
  return url_ + "%2F" + encodedPath(path).mid(1);
}

bool FtpSession::perform() {
  errorBuffer_[0] = '\0';
  const CURLcode code = curl_easy_perform(handle(curl_));
  if (code == CURLE_OK) return true;
  error_ = QString::fromUtf8(errorBuffer_[0] ? errorBuffer_ : curl_easy_strerror(code));
  switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_UNSUPPORTED_PROTOCOL:
      dead_ = true;
      break;
    default:
      break;
  }
  return false;
}

bool FtpSession::makeFolder(const QStringList& path) {
  if (dead_) return false;
  CURL* c = handle(curl_);
  // The leading "*" lets the server refuse (a folder that exists) without
  // failing the request.
  QByteArray mkd = "*MKD ";
  for (const QString& name : path) mkd += '/' + name.toUtf8();
  curl_slist* quote = curl_slist_append(nullptr, mkd.constData());
  curl_easy_setopt(c, CURLOPT_URL, url_.constData());
  curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  curl_easy_setopt(c, CURLOPT_QUOTE, quote);
  const bool ok = perform();
  curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
  curl_slist_free_all(quote);
  return ok;
}

bool FtpSession::put(const QString& localFile, const QStringList& path) {
  if (dead_) return false;
  FILE* file = std::fopen(QFile::encodeName(localFile).constData(), "rbe");
  if (!file) {
    error_ = QStringLiteral("The source file cannot be read.");
    return false;
  }
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::rewind(file);
  CURL* c = handle(curl_);
  const QByteArray url = urlOf(path);
  curl_easy_setopt(c, CURLOPT_URL, url.constData());
  curl_easy_setopt(c, CURLOPT_NOBODY, 0L);
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, readFile);
  curl_easy_setopt(c, CURLOPT_READDATA, file);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(size < 0 ? -1 : size));
  const bool ok = size >= 0 && perform();
  curl_easy_setopt(c, CURLOPT_UPLOAD, 0L);
  curl_easy_setopt(c, CURLOPT_READDATA, nullptr);
  std::fclose(file);
  return ok;
}

void FtpSession::quit() {
  if (curl_) {
    // Cleaning up the handle closes its connection with QUIT.
    curl_easy_setopt(handle(curl_), CURLOPT_PASSWORD, "");
    curl_easy_cleanup(handle(curl_));
    curl_ = nullptr;
  }
  wipe(password_);
  dead_ = true;
}
