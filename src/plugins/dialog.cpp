/*
 * Shows native message boxes and file choosers for the page and turns the user's choice into an
 * answer. The plug-in's handler parses the arguments into a MessageRequest or FileRequest, asks
 * seam_answer for a ready-made reply, and otherwise opens a GTK dialog and returns. The answer
 * follows later from the dialog's response signal, through callbacks that own what they need. File
 * choices pass through answer_files, which also allows the app to use the chosen paths. A page's
 * own alert and confirm take the same message box through on_script_dialog.
 */
#include "plugins/dialog.hpp"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <functional>
#include <memory>

#include "framework/application.hpp"
#include "framework/gobj.hpp"

namespace app::plugins {

namespace {

// An absent key and null both read as an empty text, so callers cannot tell them from "". Any
// other type is a failure rather than being converted.
Result<std::string> optional_text(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::string{};
    if (!it->is_string()) return Failure{std::string{key} + " must be a string"};
    return it->get<std::string>();
}

// Absent and null read as false. The number 1 or the text "true" is a failure.
Result<bool> optional_flag(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return false;
    if (!it->is_boolean()) return Failure{std::string{key} + " must be a boolean"};
    return it->get<bool>();
}

// One bad filter fails the whole list. A filter may lack a name but not its extensions list,
// though that list may be empty.
Result<std::vector<FileFilter>> filters_of(const Json& options) {
    std::vector<FileFilter> filters;
    auto it = options.find("filters");
    if (it == options.end() || it->is_null()) return filters;
    if (!it->is_array()) return Failure{"filters must be a list"};
    for (const auto& f : *it) {
        if (!f.is_object()) return Failure{"a filter must be an object"};
        auto name = optional_text(f, "name");
        if (!name) return name.failure();
        FileFilter filter{*name, {}};
        auto ext = f.find("extensions");
        if (ext == f.end() || !ext->is_array()) return Failure{"a filter's extensions must be a list"};
        for (const auto& e : *ext) {
            if (!e.is_string()) return Failure{"an extension must be a string"};
            filter.extensions.push_back(e.get<std::string>());
        }
        filters.push_back(std::move(filter));
    }
    return filters;
}

// The toolkit's own button words, in the user's language.
const char* gtk_word(const char* mnemonic) { return g_dgettext("gtk30", mnemonic); }

// Without a main window the result is null and the dialog opens with no parent.
GtkWindow* parent_of(ShellApp& app) {
    Window* main = app.window("main");
    return main ? main->gtk_window() : nullptr;
}

// Returns as soon as the dialog is on screen; done runs later with true for the OK button and
// false for anything else, such as Cancel, Escape or closing the window. Without a cancel label
// there is only one button, and a plain message then gets the information icon instead of the
// question icon.
void show_message(GtkWindow* parent, const MessageRequest& request, std::function<void(bool)> done) {
    GtkMessageType type = request.kind == MessageKind::error     ? GTK_MESSAGE_ERROR
                          : request.kind == MessageKind::warning ? GTK_MESSAGE_WARNING
                          : request.cancel_label.empty()         ? GTK_MESSAGE_INFO
                                                                 : GTK_MESSAGE_QUESTION;
    // The text goes through "%s" so that a percent sign in the message is shown and not read as a
    // format.
    GtkWidget* dialog = gtk_message_dialog_new(parent, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s",
                                               request.message.c_str());
    if (!request.title.empty()) gtk_window_set_title(GTK_WINDOW(dialog), request.title.c_str());
    if (!request.cancel_label.empty())
        gtk_dialog_add_button(GTK_DIALOG(dialog), request.cancel_label.c_str(), GTK_RESPONSE_CANCEL);
    gtk_dialog_add_button(GTK_DIALOG(dialog),
                          request.ok_label.empty() ? gtk_word("_OK") : request.ok_label.c_str(),
                          GTK_RESPONSE_OK);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);
    using Done = std::function<void(bool)>;
    // The callback lives on the heap and belongs to the signal connection, whose destroy notifier
    // deletes it when the dialog goes away. It is called before the dialog is destroyed.
    g_signal_connect_data(
        dialog, "response", G_CALLBACK(+[](GtkDialog* d, gint response, gpointer data) {
            (*static_cast<Done*>(data))(response == GTK_RESPONSE_OK);
            gtk_widget_destroy(GTK_WIDGET(d));
        }),
        new Done{std::move(done)}, [](gpointer data, GClosure*) { delete static_cast<Done*>(data); },
        GConnectFlags{});
    gtk_widget_show(dialog);
}

// Returns while the chooser is still open. done later gets the chosen paths, or an empty list when
// the user cancels.
void show_file_chooser(ShellApp& app, const FileRequest& request,
                       std::function<void(std::vector<std::string>)> done) {
    GtkFileChooserAction action = request.save        ? GTK_FILE_CHOOSER_ACTION_SAVE
                                  : request.directory ? GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER
                                                      : GTK_FILE_CHOOSER_ACTION_OPEN;
    GtkFileChooserNative* native = gtk_file_chooser_native_new(
        request.title.empty() ? nullptr : request.title.c_str(), parent_of(app), action, nullptr, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
    // GTK does not support choosing several names when saving, so the flag is dropped there.
    gtk_file_chooser_set_select_multiple(chooser, request.multiple && !request.save);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
    // An existing folder is simply opened. For "/tmp/list.txt" the chooser opens in "/tmp" and,
    // when saving, offers the name "list.txt". A relative "list.txt" has the folder part ".",
    // which is skipped, so only the name is used.
    if (!request.default_path.empty()) {
        if (g_file_test(request.default_path.c_str(), G_FILE_TEST_IS_DIR)) {
            gtk_file_chooser_set_current_folder(chooser, request.default_path.c_str());
        } else {
            GStr folder{g_path_get_dirname(request.default_path.c_str())};
            GStr name{g_path_get_basename(request.default_path.c_str())};
            if (g_path_is_absolute(request.default_path.c_str()))
                gtk_file_chooser_set_current_folder(chooser, folder.get());
            if (request.save) gtk_file_chooser_set_current_name(chooser, name.get());
        }
    }
    for (const auto& f : request.filters) {
        GtkFileFilter* filter = gtk_file_filter_new();  // floating: the chooser takes it
        gtk_file_filter_set_name(filter, f.name.c_str());
        // Extensions are expected without the dot: "txt" becomes "*.txt".
        for (const auto& ext : f.extensions) gtk_file_filter_add_pattern(filter, ("*." + ext).c_str());
        gtk_file_chooser_add_filter(chooser, filter);
    }
    using Done = std::function<void(std::vector<std::string>)>;
    g_signal_connect_data(
        native, "response", G_CALLBACK(+[](GtkNativeDialog* d, gint response, gpointer data) {
            std::vector<std::string> chosen;
            if (response == GTK_RESPONSE_ACCEPT) {
                // Both the list and its strings belong to the caller. Each GStr frees one string,
                // and g_slist_free then frees only the list cells.
                GSList* names = gtk_file_chooser_get_filenames(GTK_FILE_CHOOSER(d));
                for (GSList* n = names; n != nullptr; n = n->next) {
                    GStr name{static_cast<char*>(n->data)};
                    chosen.emplace_back(name.get());
                }
                g_slist_free(names);
            }
            (*static_cast<Done*>(data))(std::move(chosen));
            // Must stay the last step: dropping this reference can end the chooser and, with it,
            // the callback that data points to.
            g_object_unref(d);  // the reference from gtk_file_chooser_native_new
        }),
        new Done{std::move(done)}, [](gpointer data, GClosure*) { delete static_cast<Done*>(data); },
        GConnectFlags{});
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
    gtk_native_dialog_show(GTK_NATIVE_DIALOG(native));
}

// The test seam's answer for `op`, when this run takes its answers from the environment.
std::optional<Json> seam_answer([[maybe_unused]] ShellApp& app, [[maybe_unused]] std::string_view op) {
#ifdef QUORVANE_AUTOMATION
    // The variable holds a JSON object keyed by operation, for example {"message": true}. Text
    // that does not parse gives a discarded value instead of an exception, fails the object test
    // and leads to the real dialog. A null stored under the key still counts as an answer.
    const char* text = std::getenv("QUORVANE_TEST_DIALOG");
    if (!app.automation() || text == nullptr) return std::nullopt;
    Json answers = Json::parse(text, nullptr, false);
    if (!answers.is_object()) return std::nullopt;
    auto it = answers.find(std::string{op});
    if (it == answers.end()) return std::nullopt;
    return *it;
#else
    return std::nullopt;
#endif
}

// The paths are allowed before the answer is sent, so a page that uses them at once is not
// refused. When file_answer fails, none of them is allowed.
void answer_files(ShellApp& app, const FileRequest& request, const std::vector<std::string>& chosen,
                  const Responder& responder) {
    auto answer = file_answer(request, chosen);
    if (!answer) return responder.fail(answer.failure().text);
    for (auto& p : answer->picked) app.allow_picked_path(p);
    responder.ok(answer->answer);
}

// The page's `alert` and `confirm` as native message dialogs over the page's window. The page
// waits in the call until the dialog is closed; a confirm answers whether the user chose OK.
// Prompts and leave-page questions keep the web view's own dialogs.
gboolean on_script_dialog(WebKitWebView* view, WebKitScriptDialog* dialog, gpointer data) {
    // FALSE lets the web view show its own dialog; TRUE tells it that this one is taken care of.
    auto type = webkit_script_dialog_get_dialog_type(dialog);
    if (type != WEBKIT_SCRIPT_DIALOG_ALERT && type != WEBKIT_SCRIPT_DIALOG_CONFIRM) return FALSE;
    const bool confirm = type == WEBKIT_SCRIPT_DIALOG_CONFIRM;
    auto& app = *static_cast<ShellApp*>(data);
    MessageRequest request{.message = webkit_script_dialog_get_message(dialog)};
    if (confirm) request.cancel_label = gtk_word("_Cancel");
    // For a confirm, a reply that is not a boolean counts as declined. No reference is taken on
    // this path, so the page's dialog ends when the handler returns.
    if (auto seam = seam_answer(app, "message")) {
        if (confirm)
            webkit_script_dialog_confirm_set_confirmed(dialog, seam->is_boolean() && seam->get<bool>());
        return TRUE;
    }
    GtkWidget* top = gtk_widget_get_toplevel(GTK_WIDGET(view));
    // gtk_widget_get_toplevel returns the topmost ancestor even when that is not a window, so it
    // is tested before the cast.
    GtkWindow* parent = gtk_widget_is_toplevel(top) ? GTK_WINDOW(top) : nullptr;
    // The page may be gone when the user answers. Closing the page's dialog then (and dropping
    // its last reference closes it) would reach into the destroyed web view, so in that case the
    // small dialog record is left behind instead.
    struct Pending {
        WebKitScriptDialog* dialog;
        GWeakRef view;
        // The extra reference keeps the page's dialog open after the handler returns. The view is
        // held only weakly, so a waiting message box does not keep a closed page alive.
        Pending(WebKitScriptDialog* d, WebKitWebView* v) : dialog{webkit_script_dialog_ref(d)} {
            g_weak_ref_init(&view, v);
        }
        ~Pending() {
            // g_weak_ref_get returns a strong reference, which adopt takes over; the view
            // therefore cannot vanish while the dialog is being released.
            auto alive = Gobj<GObject>::adopt(static_cast<GObject*>(g_weak_ref_get(&view)));
            g_weak_ref_clear(&view);
            if (alive) webkit_script_dialog_unref(dialog);
        }
        // GLib tracks a GWeakRef by its address, so the record must stay where it was built.
        Pending(const Pending&) = delete;
        Pending& operator=(const Pending&) = delete;
    };
    // std::function needs a copyable callable and Pending cannot be copied, so the callback shares
    // it through a pointer.
    auto pending = std::make_shared<Pending>(dialog, view);
    show_message(parent, request, [pending, confirm](bool accepted) {
        auto alive = Gobj<GObject>::adopt(static_cast<GObject*>(g_weak_ref_get(&pending->view)));
        if (!alive) return;
        // The result has to be set before closing, because closing lets the waiting page go on
        // with it.
        if (confirm) webkit_script_dialog_confirm_set_confirmed(pending->dialog, accepted);
        webkit_script_dialog_close(pending->dialog);
    });
    return TRUE;
}

}  // namespace

// The first mistyped field ends the parsing with its own failure text. An absent, empty or "info"
// kind leaves request.kind at its default, and an unknown word is refused.
Result<MessageRequest> message_request(const Json& args) {
    auto message = optional_text(args, "message");
    if (!message) return message.failure();
    MessageRequest request{.message = *message};
    // Each key is paired with a pointer to the field it fills, so a new text option needs only
    // another pair.
    for (auto [key, field] : {std::pair{"title", &request.title}, std::pair{"okLabel", &request.ok_label},
                              std::pair{"cancelLabel", &request.cancel_label}}) {
        auto text = optional_text(args, key);
        if (!text) return text.failure();
        *field = *text;
    }
    auto kind = optional_text(args, "kind");
    if (!kind) return kind.failure();
    if (*kind == "warning")
        request.kind = MessageKind::warning;
    else if (*kind == "error")
        request.kind = MessageKind::error;
    else if (!kind->empty() && *kind != "info")
        return Failure{"kind must be info, warning or error"};
    return request;
}

// Missing or null options count as an empty object. For a save, the directory, multiple and
// recursive options are not read at all, so even a mistyped one is not reported.
Result<FileRequest> file_request(const Json& args, bool save) {
    FileRequest request{.save = save};
    auto options_it = args.find("options");
    const Json options = options_it == args.end() || options_it->is_null() ? Json::object() : *options_it;
    if (!options.is_object()) return Failure{"options must be an object"};
    for (auto [key, field] :
         {std::pair{"title", &request.title}, std::pair{"defaultPath", &request.default_path}}) {
        auto text = optional_text(options, key);
        if (!text) return text.failure();
        *field = *text;
    }
    auto filters = filters_of(options);
    if (!filters) return filters.failure();
    request.filters = std::move(filters.value());
    if (!save) {
        for (auto [key, field] :
             {std::pair{"directory", &request.directory}, std::pair{"multiple", &request.multiple},
              std::pair{"recursive", &request.recursive}}) {
            auto flag = optional_flag(options, key);
            if (!flag) return flag.failure();
            *field = *flag;
        }
    }
    return request;
}

// No choice gives a null answer and no allowed paths, which is how a cancelled chooser reaches the
// page. A single unusable path fails the whole answer.
Result<FileAnswer> file_answer(const FileRequest& request, const std::vector<std::string>& chosen) {
    FileAnswer out{.answer = nullptr, .picked = {}};
    if (chosen.empty()) return out;
    Json paths = Json::array();
    for (const auto& path : chosen) {
        // File names on Linux are arbitrary bytes, while the JSON answer must be UTF-8.
        if (!g_utf8_validate(path.data(), static_cast<gssize>(path.size()), nullptr))
            return Failure{"the chosen name is not valid text"};
        if (!g_path_is_absolute(path.c_str())) return Failure{"the chosen path is not absolute"};
        paths.push_back(path);
        // A folder is allowed with its direct entries, or everything below it when asked.
        out.picked.push_back(PickedPath{path, request.directory && request.recursive});
    }
    // The shape follows the request, not the number of paths: with multiple set, one choice still
    // gives ["/tmp/a"], and without it the plain text "/tmp/a".
    out.answer = request.multiple && !request.save ? paths : paths.at(0);
    // Keeps the allowed paths equal to the reported ones: if two paths arrive for a single choice,
    // only the first is answered and allowed. The list is not empty here, so the resize cannot add
    // a blank entry.
    if (!request.multiple || request.save) out.picked.resize(1);
    return out;
}

Plugin dialog() {
    Plugin plugin{.name = "dialog", .areas = {"dialog"}};
    // Returning true means the operation was recognised, even when it was answered with a failure;
    // false means the name is not one of this plug-in's.
    plugin.handle = [](ShellApp& app, std::string_view op, CommandCall& call) {
        // Copied out of the call because the dialog callbacks answer after the handler has
        // returned.
        const Responder responder = call.responder;
        if (op == "message") {
            auto request = message_request(call.args);
            if (!request) {
                responder.fail(request.failure().text);
                return true;
            }
            if (auto seam = seam_answer(app, op)) {
                responder.ok(seam->is_boolean() && seam->get<bool>());
                return true;
            }
            show_message(parent_of(app), *request, [responder](bool accepted) { responder.ok(accepted); });
            return true;
        }
        if (op == "open" || op == "save") {
            auto request = file_request(call.args, op == "save");
            if (!request) {
                responder.fail(request.failure().text);
                return true;
            }
            // Asked only after the arguments have been parsed, so malformed ones fail the same way
            // with or without a prepared reply. A reply that is not a list leaves chosen empty and
            // reads as a cancel.
            if (auto seam = seam_answer(app, op)) {
                std::vector<std::string> chosen;
                if (seam->is_array())
                    for (const auto& p : *seam)
                        if (p.is_string()) chosen.push_back(p.get<std::string>());
                answer_files(app, *request, chosen, responder);
                return true;
            }
            // The request is copied into the callback since the local one is gone by the time the
            // user chooses. The app is held by reference and must outlive the open chooser.
            show_file_chooser(app, *request,
                              [&app, request = *request, responder](std::vector<std::string> chosen) {
                                  answer_files(app, request, chosen, responder);
                              });
            return true;
        }
        return false;
    };
    // Hooks up alert and confirm for each created window that has a web view. The app pointer
    // passed here is what on_script_dialog casts back from its data argument, so the two types
    // must match.
    plugin.window_created = [](ShellApp& app, Window& window) {
        if (window.web_view() != nullptr)
            g_signal_connect(window.web_view(), "script-dialog", G_CALLBACK(on_script_dialog), &app);
    };
    return plugin;
}

}  // namespace app::plugins
