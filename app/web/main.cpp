// Tolimbo in a web page: the program on the web host. The page's script
// (platform/web/tolimbo_web.js) prepares the files, passes the test mode's
// session as arguments and calls in with keys, clicks and requests for sound.
#include <emscripten.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/program_exit.h"
#include "platform/web/web_host.h"
#include "play/run_program.h"

namespace {

// The one host of the page, reached by the page's calls below.
tolimbo::WebHost* pageHost = nullptr;

EM_JS(void, web_program_ended, (int code), { Module.tolimboEnded(code); });

// "--events=k13,x66,k97" (k: character code, x: scan code), "--time=HH:MM:SS".
tolimbo::WebScript scriptFrom(int argc, char** argv) {
    tolimbo::WebScript script;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--events=", 0) == 0) {
            script.active = true;
            std::string list = arg.substr(9);
            for (std::size_t at = 0; at < list.size();) {
                std::size_t comma = list.find(',', at);
                std::string item = list.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
                if (item.size() >= 2 && (item[0] == 'k' || item[0] == 'x')) {
                    int code = std::atoi(item.c_str() + 1);
                    if (code >= 1 && code <= 255)
                        script.events.push_back({item[0] == 'x', static_cast<std::uint8_t>(code)});
                }
                if (comma == std::string::npos) break;
                at = comma + 1;
            }
        } else if (arg.rfind("--time=", 0) == 0) {
            int h = 0, m = 0, s = 0;
            if (std::sscanf(arg.c_str() + 7, "%d:%d:%d", &h, &m, &s) == 3) script.startSeconds = h * 3600 + m * 60 + s;
        }
    }
    return script;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void web_key_down(int key, int character, int alt, int ctrl, int shift, int repeat,
                                       int codePoint) {
    if (!pageHost) return;
    tolimbo::HostKeyPress press;
    press.key = static_cast<tolimbo::HostKey>(key);
    press.character = static_cast<char>(character);
    press.alt = alt != 0;
    press.ctrl = ctrl != 0;
    press.shift = shift != 0;
    press.repeat = repeat != 0;
    std::string text;
    if (codePoint > 0) {
        // One typed character as UTF-8, for the code page conversion the desktop uses too.
        char32_t c = static_cast<char32_t>(codePoint);
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    pageHost->keyDown(press, text);
}

EMSCRIPTEN_KEEPALIVE void web_mouse_move(int x, int y) {
    if (pageHost) pageHost->mouseMoved(x, y);
}

EMSCRIPTEN_KEEPALIVE void web_mouse_press(int button, int x, int y) {
    if (pageHost) pageHost->mousePressed(button, x, y);
}

EMSCRIPTEN_KEEPALIVE void web_start_sound(int sampleRate) {
    if (pageHost) pageHost->startSound(sampleRate);
}

EMSCRIPTEN_KEEPALIVE void web_render_sound(std::int16_t* out, int count) {
    if (pageHost) pageHost->renderSound(out, count);
}

}  // extern "C"

int main(int argc, char** argv) {
    tolimbo::WebHost host("/tolimbo", scriptFrom(argc, argv));
    pageHost = &host;
    tolimbo::Platform platform = host.platform();
    int code = tolimbo::runToExit(platform, [](tolimbo::Platform& p) { tolimbo::runProgram(p); });
    host.present();
    pageHost = nullptr;
    web_program_ended(code);
    return code;
}
