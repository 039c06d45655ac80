/*
 * Builds the two scripts that connect a page with the program. The first installs
 * window.__QUORVANE__ with its values filled into a fixed text; the second calls __deliver on that
 * object, which passes an event to the functions registered through listen.
 */
#include "framework/bridge_script.hpp"

#include "framework/json.hpp"

namespace app {

namespace {

// The capital words KEY, LABEL, SERVICE and MICROSOFT are placeholders, and bridge_script fills
// the first occurrence of each, so none may appear earlier in this text. Each listen call wraps
// its handler anew, so one handler registered twice is called twice and removed separately.
// Delivery walks a copy of the set, which lets a handler unregister while it runs, and one that
// throws does not stop the others.
constexpr std::string_view kBridge = R"JS((() => {
  if (window.__QUORVANE__) return;
  // The key lives in this closure, never in a function's text, and the post is bound before any
  // page script runs: neither reading `invoke`'s source nor replacing `postMessage` shows it.
  const key = KEY;
  const handler = window.webkit.messageHandlers.ipc;
  const post = handler.postMessage.bind(handler);
  const listeners = new Map();
  const bridge = {
    label: LABEL,
    serviceOrigin: SERVICE,
    microsoft: MICROSOFT,
    invoke(cmd, args) {
      return post(key + JSON.stringify({ cmd, args: args ?? {} })).then((reply) => {
        const r = JSON.parse(reply);
        if (r.ok) return r.value;
        throw r.error;
      });
    },
    listen(event, handler) {
      let set = listeners.get(event);
      if (!set) listeners.set(event, (set = new Set()));
      const h = (payload) => handler(payload);
      set.add(h);
      return () => { set.delete(h); };
    },
  };
  Object.defineProperty(bridge, '__deliver', {
    value(event, payload) {
      const set = listeners.get(event);
      if (!set) return;
      for (const h of [...set]) {
        try { h(payload); } catch (e) { console.error(e); }
      }
    },
  });
  Object.freeze(bridge);
  Object.defineProperty(window, '__QUORVANE__', { value: bridge });
})();)JS";

// Quotes and escapes the text as a JSON string, which JavaScript reads as a literal. Invalid UTF-8
// is replaced, where the default handler would throw.
std::string js_string(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Where this build's To Do import signs in, reads and returns to (build settings).
std::string microsoft_endpoints() {
    Json endpoints = {{"clientId", QUORVANE_MICROSOFT_CLIENT_ID},
                      {"authBase", QUORVANE_MICROSOFT_AUTH_BASE},
                      {"graphBase", QUORVANE_MICROSOFT_GRAPH_BASE},
                      {"redirectUri", QUORVANE_MICROSOFT_RETURN}};
    return endpoints.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string bridge_script(std::string_view label, std::string_view key, std::string_view service_origin) {
    std::string script{kBridge};
    // Each search also sees the values already inserted, so the key must not contain a later
    // placeholder. The label goes last, so its own text is never searched.
    script.replace(script.find("KEY"), 3, js_string(key));
    script.replace(script.find("SERVICE"), 7, js_string(service_origin));
    script.replace(script.find("MICROSOFT"), 9, microsoft_endpoints());
    script.replace(script.find("LABEL"), 5, js_string(label));
    return script;
}

std::string deliver_event_script(std::string_view event, std::string_view payload_json) {
    std::string script = "window.__QUORVANE__ && window.__QUORVANE__.__deliver(";
    script += js_string(event);
    script += ',';
    // Pasted in unquoted as an expression, so it must be one complete JSON value.
    script += payload_json;
    script += ");";
    return script;
}

}  // namespace app
