// A file layer under SQLite that gathers a commit's writes to the write-ahead log into one system call.
// SQLite writes each page of a commit to the log in two calls (its frame header, then the page), and a
// save's commit is some fifty of them; here they reach the file together when SQLite syncs the log,
// which it does before any commit counts. Every other file, and every other call, goes straight through.
// Only for databases that sync the log at every commit (synchronous FULL or EXTRA): without that sync a
// commit would be published to other connections while its pages were still held here.
#pragma once

namespace server {

// The layer's name for sqlite3_open_v2; registered on first use, over the system's default layer.
const char* WalBatchVfsName();

}  // namespace server
