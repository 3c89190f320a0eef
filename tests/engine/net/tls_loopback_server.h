// An HTTPS server on a loopback port with a certificate made for the run, and that certificate as a
// CA file a client can be told to trust.
#pragma once

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/store/temp_folder.h"
#include "tests/support/serve_in_background.h"

namespace engine::testing {

// Answers "/hello" and "/redirect?to=<address>" (a 302 to that address), as LoopbackServer does.
class TlsLoopbackServer {
 public:
  TlsLoopbackServer() : key_(EVP_EC_gen("P-256")), cert_(SelfSigned(key_)), server_(cert_, key_) {
    WriteCaFile();
    server_.Get("/hello", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("hello over tls", "text/plain");
    });
    server_.Get("/redirect", [](const httplib::Request& request, httplib::Response& response) {
      response.set_redirect(request.get_param_value("to"));
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = test_support::ServeInBackground(server_);
  }

  ~TlsLoopbackServer() {
    server_.stop();
    thread_.join();
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }

  TlsLoopbackServer(const TlsLoopbackServer&) = delete;
  TlsLoopbackServer& operator=(const TlsLoopbackServer&) = delete;

  std::string Url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
  }
  // The server's own certificate, the one anchor a client needs to trust it.
  std::string CaFile() const { return caFile_.string(); }

 private:
  // Valid for an hour, for the address 127.0.0.1, signed by its own key.
  static X509* SelfSigned(EVP_PKEY* key) {
    X509* cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    for (auto [nid, value] : {std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                              std::pair{NID_subject_alt_name, "IP:127.0.0.1"}}) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
      X509_add_ext(cert, extension, -1);
      X509_EXTENSION_free(extension);
    }
    X509_sign(cert, key, EVP_sha256());
    return cert;
  }

  void WriteCaFile() {
    caFile_ = temp_.path() / "ca.pem";
    if (FILE* out = std::fopen(caFile_.c_str(), "w")) {
      PEM_write_X509(out, cert_);
      std::fclose(out);
    }
  }

  TempFolder temp_;
  std::filesystem::path caFile_;
  EVP_PKEY* key_;
  X509* cert_;
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace engine::testing
