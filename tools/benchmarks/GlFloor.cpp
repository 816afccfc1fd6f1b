// The floor that the game's speed and memory are measured against: the least a frame of this game can
// cost on this machine. It opens the same kind of OpenGL ES 3 surface through SDL as the game (ES 3.0,
// 8-bit stencil, no destination alpha, double-buffered, no vsync), loads one texture, and every frame
// clears, draws one full-screen quad and a board's worth of blended sprites the size of a cell, and
// reads the frame back, as the game's measured frame does, so that it waits for the drawing to finish.
//
//   quill_gl_floor [--size 540x960] [--frames 300] [--sprites 250] [--window]
//
// It prints one `name value` line per figure: floor_frame_ms (median), floor_rss_mb (peak resident
// memory) and floor_first_frame_ms (from the start of main to the first frame read back).

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace {

using Clock = std::chrono::steady_clock;

// Portrait, nine by sixteen. These four values apply when the matching option is left out.
constexpr int DEFAULT_WIDTH = 540;
constexpr int DEFAULT_HEIGHT = 960;
constexpr int DEFAULT_FRAMES = 300;
constexpr int DEFAULT_SPRITES = 250;
/// The game's boards are eleven cells wide, so a cell is about a tenth of the screen's width.
constexpr int CELLS_ACROSS = 11;
// One side in texels, so the RGBA upload takes 128 * 128 * 4 = 65536 bytes.
constexpr int TEXTURE_SIZE = 128;
constexpr int STENCIL_BITS = 8;
constexpr int CHANNEL_BITS = 8;
// Two floats of position, two of uv and four of colour. AddQuad's order, the stride and the
// attribute offsets in Run must change together with this.
constexpr int FLOATS_PER_VERTEX = 8; // position, uv, colour: the game's vertex layout
constexpr int VERTICES_PER_QUAD = 4;
constexpr int INDICES_PER_QUAD = 6;
constexpr double KIB_PER_MIB = 1024.0;

struct Settings {
    int width = DEFAULT_WIDTH;
    int height = DEFAULT_HEIGHT;
    int frames = DEFAULT_FRAMES;
    int sprites = DEFAULT_SPRITES;
    bool window = false;
};

// Keeps fractions of a millisecond, and since the clock is steady a change of the system time
// cannot bend a measurement.
double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The process's peak resident set, from the kernel's own high-water mark.
double PeakRssMb() {
    // Linux's status file holds one labelled figure a line, and this one is given in kB. "VmHWM:
    // 20480 kB" becomes 20.0, because strtod skips the blanks and stops at the unit.
    std::ifstream status{"/proc/self/status"};
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + std::strlen("VmHWM:"), nullptr) / KIB_PER_MIB;
        }
    }
    // Reached when the file cannot be opened or holds no such line, so a printed 0.0 means
    // unknown.
    return 0.0;
}

// Walks the arguments once, with later ones overriding earlier ones. Bad input throws, which main
// turns into a message and exit code 1.
Settings ParseArguments(int argc, char** argv) {
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // An option that wants a value but stands last matches none of its branches and ends up as
        // an unknown argument, so argv is not read past its end.
        const bool hasValue = i + 1 < argc;
        if (argument == "--size" && hasValue) {
            // Both numbers must be read: "540x" yields only one and is refused. The increment
            // consumes the value so that the loop does not take it for an option.
            if (std::sscanf(argv[++i], "%dx%d", &settings.width, &settings.height) != 2 ||
                settings.width <= 0 || settings.height <= 0) {
                throw std::invalid_argument("--size wants WxH");
            }
        } else if (argument == "--frames" && hasValue) {
            // Text that is no number reads as 0 and is raised to 1. At least one frame is
            // therefore drawn, which the first-frame figure needs.
            settings.frames = std::max(1, std::atoi(argv[++i]));
        } else if (argument == "--sprites" && hasValue) {
            // Zero is allowed and leaves only the full-screen quad, since the sprites' draw call
            // then gets a count of zero.
            settings.sprites = std::max(0, std::atoi(argv[++i]));
        } else if (argument == "--window") {
            settings.window = true;
        } else {
            throw std::invalid_argument("unknown argument " + argument);
        }
    }
    return settings;
}

// Needs a current context. The caller owns the returned shader; a failed compile throws with the
// driver's log.
GLuint Compile(GLenum type, const char* source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
        // Filled with zeros, and GL ends the text it writes within the given size, so the log can
        // be read as a C string. A longer log is cut short.
        std::array<char, 512> log{};
        glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
        throw std::runtime_error(std::string{"shader: "} + log.data());
    }
    return shader;
}

GLuint MakeProgram() {
    // The text starts right after the bracket because GLSL ES wants the version directive on the
    // very first line. The three locations match the attribute indices that Run enables.
    constexpr const char* VERTEX = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position, 0.0, 1.0);
})";
    // GLSL ES gives fragment shaders no default precision for floats, so it has to be declared.
    // The sampler is not set from the program and keeps its initial value of 0, which is the
    // texture unit Run binds.
    constexpr const char* FRAGMENT = R"(#version 300 es
precision mediump float;
uniform sampler2D image;
in vec2 vUv;
in vec4 vColor;
out vec4 fragment;
void main() {
    fragment = texture(image, vUv) * vColor;
})";
    const GLuint program = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, VERTEX);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, FRAGMENT);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader that is still attached is only marked here; GL frees it together with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}

/// A soft round sprite with premultiplied alpha, like a bubble's art after upload.
GLuint MakeTexture() {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(TEXTURE_SIZE) * TEXTURE_SIZE * 4);
    const float middle = (TEXTURE_SIZE - 1) * 0.5f;
    for (int y = 0; y < TEXTURE_SIZE; ++y) {
        for (int x = 0; x < TEXTURE_SIZE; ++x) {
            // Distance from the centre in radii: 0 in the middle, 1 at the middle of a side and
            // about 1.41 in the corners.
            const float distance = std::hypot(x - middle, y - middle) / middle;
            // Opaque up to three quarters of the radius, then fading to nothing at the rim. A
            // distance of 0.9 gives (1 - 0.9) * 4 = 0.4, and the corners clamp to 0.
            const float alpha = std::clamp((1.0f - distance) * 4.0f, 0.0f, 1.0f);
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * TEXTURE_SIZE + x) * 4];
            // Colour is multiplied by alpha here, as the blend function in Run expects. The shade
            // factors stay at or below 1, so no channel exceeds 255 or its own alpha.
            pixel[0] = static_cast<std::uint8_t>(255.0f * alpha * (0.4f + 0.6f * x / TEXTURE_SIZE));
            pixel[1] = static_cast<std::uint8_t>(255.0f * alpha * 0.7f);
            pixel[2] = static_cast<std::uint8_t>(255.0f * alpha * (0.4f + 0.6f * y / TEXTURE_SIZE));
            pixel[3] = static_cast<std::uint8_t>(255.0f * alpha);
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, TEXTURE_SIZE, TEXTURE_SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    // Only level 0 is uploaded, and GL's default minifying filter wants mipmaps. Without this line
    // the texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Repeating, the default, would let linear filtering mix in texels from the opposite edge at
    // the border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// Appends a quad in normalised device coordinates.
void AddQuad(std::vector<float>& vertices, float left, float bottom, float right, float top, float alpha) {
    // Counter-clockwise from the bottom left, the order that Run's index pattern relies on. The v
    // coordinate is 0 at the top because the first row uploaded is the picture's top row.
    const std::array<std::array<float, 4>, VERTICES_PER_QUAD> corners{{{left, bottom, 0.0f, 1.0f},
                                                                       {right, bottom, 1.0f, 1.0f},
                                                                       {right, top, 1.0f, 0.0f},
                                                                       {left, top, 0.0f, 0.0f}}};
    for (const auto& corner : corners) {
        // The same value goes into all four colour channels because the texture is premultiplied:
        // fading has to scale colour and coverage together.
        vertices.insert(vertices.end(),
                        {corner[0], corner[1], corner[2], corner[3], alpha, alpha, alpha, alpha});
    }
}

// Lets the window go on each way out of Run, including a throw, and so before main calls SDL_Quit.
struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

int Run(const Settings& settings, Clock::time_point start) {
    if (!settings.window) {
        // SDL picks its video driver during SDL_Init, so the hint has to come first. This driver
        // needs no display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string{"SDL: "} + SDL_GetError());
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // The attributes from here on must be set before the window is created, since they decide the
    // pixel format it gets.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, CHANNEL_BITS);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, CHANNEL_BITS);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, CHANNEL_BITS);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const std::unique_ptr<SDL_Window, SdlDeleter> window{
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_OPENGL)};
    if (window == nullptr) {
        throw std::runtime_error(std::string{"SDL window: "} + SDL_GetError());
    }
    SDL_GLContext context = SDL_GL_CreateContext(window.get());
    if (context == nullptr) {
        throw std::runtime_error(std::string{"OpenGL ES 3: "} + SDL_GetError());
    }
    // With vsync on, swaps would wait for the display and the frame time would show its refresh
    // rate instead of the work.
    SDL_GL_SetSwapInterval(0);

    const GLuint program = MakeProgram();
    const GLuint texture = MakeTexture();
    GLuint arrays = 0;
    GLuint buffers[2] = {0, 0};
    glGenVertexArrays(1, &arrays);
    glGenBuffers(2, buffers);
    glBindVertexArray(arrays);
    // Each glVertexAttribPointer call below captures the buffer bound at that moment, and the
    // vertex array records the result, so both must be bound first.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // 8 floats of 4 bytes make 32 bytes a vertex, with uv starting at byte 8 and colour at byte
    // 16.
    constexpr GLsizei STRIDE = FLOATS_PER_VERTEX * sizeof(float);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, STRIDE, nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, STRIDE, reinterpret_cast<const void*>(4 * sizeof(float)));
    // One more than the sprites, for the full-screen quad, which takes the first place in both
    // buffers.
    const int quads = settings.sprites + 1;
    std::vector<std::uint32_t> indices;
    for (int quad = 0; quad < quads; ++quad) {
        for (const std::uint32_t corner : {0U, 1U, 2U, 2U, 3U, 0U}) {
            // Two triangles that share a diagonal. Quad 1 starts at vertex 4 and gives 4, 5, 6, 6,
            // 7, 4.
            indices.push_back(static_cast<std::uint32_t>(quad * VERTICES_PER_QUAD) + corner);
        }
    }
    // The element buffer binding is part of the vertex array, so the array must still be bound
    // here. The indices are uploaded once because only vertex positions change between frames.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_BLEND);
    // For premultiplied colour: the source is added as it stands and the background is dimmed by
    // the source's alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    // Normalised coordinates span 2 units, so a cell is 2 / 11 = 0.182 wide. The height is scaled
    // by the aspect ratio to keep cells square in pixels: at 540x960 it is 0.102, and both come to
    // about 49 pixels.
    const float cellWidth = 2.0f / CELLS_ACROSS;
    const float cellHeight =
        cellWidth * static_cast<float>(settings.width) / static_cast<float>(settings.height);
    std::vector<float> vertices;
    // Allocated once outside the loop so that the frames do not pay for it. Clearing the vertices
    // likewise keeps their capacity after the first frame.
    std::vector<std::uint8_t> readBack(static_cast<std::size_t>(settings.width) * settings.height * 4);
    std::vector<double> frameMs;
    double firstFrameMs = 0.0;
    for (int frame = 0; frame < settings.frames; ++frame) {
        const Clock::time_point frameStart = Clock::now();
        vertices.clear();
        AddQuad(vertices, -1.0f, -1.0f, 1.0f, 1.0f, 1.0f);
        // The sprites drift a little each frame, so nothing can be kept from the frame before.
        const float drift = 0.002f * static_cast<float>(frame % 100);
        for (int sprite = 0; sprite < settings.sprites; ++sprite) {
            // Column from the remainder and row from the quotient: sprite 12 lands in column 1 of
            // row 1, counting from the top left.
            const float left = -1.0f + cellWidth * static_cast<float>(sprite % CELLS_ACROSS) + drift;
            const float top = 1.0f - cellHeight * static_cast<float>(sprite / CELLS_ACROSS);
            AddQuad(vertices, left, top - cellHeight, left + cellWidth, top, 0.9f);
        }
        glViewport(0, 0, settings.width, settings.height);
        glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        // Replaces the buffer's whole storage, which lets the driver hand out new memory instead
        // of waiting for drawing that still uses the old.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, INDICES_PER_QUAD, GL_UNSIGNED_INT, nullptr);
        // Starts behind the full-screen quad's six indices, at byte 6 * 4 = 24.
        glDrawElements(GL_TRIANGLES, settings.sprites * INDICES_PER_QUAD, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(INDICES_PER_QUAD * sizeof(std::uint32_t)));
        // Has to precede the swap, after which the back buffer's contents are undefined.
        glReadPixels(0, 0, settings.width, settings.height, GL_RGBA, GL_UNSIGNED_BYTE, readBack.data());
        SDL_GL_SwapWindow(window.get());
        // The first frame is timed from the start of main and kept out of the median, as it
        // carries one-time costs. With --frames 1 there are no samples, and the median is printed
        // as 0.
        if (frame == 0) {
            firstFrameMs = MillisecondsSince(start);
        } else {
            frameMs.push_back(MillisecondsSince(frameStart));
        }
    }
    // GL keeps an error flag until it is asked for, so one query here catches a failure from any
    // earlier call without costing time inside the loop.
    if (glGetError() != GL_NO_ERROR) {
        throw std::runtime_error("OpenGL reported an error");
    }
    double median = 0.0;
    if (!frameMs.empty()) {
        // Puts only the middle element in its sorted place. The default 300 frames leave 299
        // samples, and index 149 is their exact middle; an even count gives the upper of the two
        // middle ones.
        std::nth_element(frameMs.begin(), frameMs.begin() + static_cast<std::ptrdiff_t>(frameMs.size() / 2),
                         frameMs.end());
        median = frameMs[frameMs.size() / 2];
    }
    std::printf("floor_frame_ms %.3f\nfloor_rss_mb %.1f\nfloor_first_frame_ms %.1f\n", median, PeakRssMb(),
                firstFrameMs);
    std::fflush(stdout);

    // GL objects can only be deleted while the context is current, and the context goes before its
    // window, which is destroyed on return.
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &arrays);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    SDL_GL_DeleteContext(context);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Taken before anything else so that the first-frame figure includes parsing, SDL's start-up,
    // shader compilation and the texture upload.
    const Clock::time_point start = Clock::now();
    try {
        const int result = Run(ParseArguments(argc, argv), start);
        SDL_Quit();
        return result;
    } catch (const std::exception& error) {
        // Unwinding has already destroyed the window by now. Errors go to stderr, which leaves
        // stdout to the figures.
        std::fprintf(stderr, "quill_gl_floor: %s\n", error.what());
        SDL_Quit();
        return 1;
    }
}
