// HTTP replies awaited by tasks: `HttpReply reply = co_await client.PostAsync(url, fields);`.
#pragma once

#include "engine/net/http_client.h"
#include "engine/time/task.h"

// HttpClient::SendAsync, GetAsync and PostAsync return an engine::Completion<HttpReply>. The task
// resumes in the task phase after the Poll() that delivered the reply. A task stopped (or destroyed)
// while it waits cancels its request: no callback, no resumption. A client dropped first leaves the
// task waiting until it is stopped.
