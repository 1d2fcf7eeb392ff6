// The game's march, "Orvessa": a Standard MIDI File (format 1) written from the note tables below.
//
// D minor, 4/4, 100 beats a minute, 32 bars (76.8 seconds), looping: the last bar resolves to the
// tonic, every note ends inside it and the end-of-track events sit exactly on its bar line, so the
// player can start again from the top without a gap or a hanging note.
//
//   bars  1- 8  A   the march theme in the strings, snare and timpani
//   bars  9-16  B   the brass take a second theme in F major, the strings hold a descant
//   bars 17-24  C   a quiet horn lament over the string pad, the drums resting
//   bars 25-32  A'  the theme again, strings and brass together, ending on the tonic
#include "make_assets.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace assets {

namespace {

constexpr int kDivision = 480;          // ticks per quarter note
constexpr int kBar = 4 * kDivision;     // 4/4
constexpr int kBars = 32;
constexpr int kEnd = kBars * kBar;
constexpr int kTempo = 600000;          // microseconds per quarter note: 100 beats a minute

// ---------------------------------------------------------------------------------------------
// The score. Notes are "pitch/length": C4 is middle C; lengths 1 2 4 8 16, a dot adds half;
// "r" rests; "|" marks the bar lines, and every bar must add up to four beats.

// A: the march theme (strings; doubled by the brass an octave lower in A').
const char* const kThemeA =
    "A3/4. A3/8 D4/4 E4/4 | F4/2 E4/4 D4/4 | G4/4. G4/8 Bb4/4 A4/4 | A4/2 G4/4 E4/4 |"
    "F4/4. F4/8 A4/4 D5/4 | D5/2 C5/4 Bb4/4 | Bb4/4 A4/4 G4/4 E4/4 | D4/2. r/4";
const char* const kThemeAFinal =
    "A3/4. A3/8 D4/4 E4/4 | F4/2 E4/4 D4/4 | G4/4. G4/8 Bb4/4 A4/4 | A4/2 G4/4 E4/4 |"
    "F4/4. F4/8 A4/4 D5/4 | D5/2 C5/4 Bb4/4 | Bb4/4 A4/4 G4/4 E4/4 | D4/1";
// B: the brass theme and the strings' descant above it.
const char* const kThemeB =
    "C5/4. A4/8 F4/4 A4/4 | G4/2 E4/4 C4/4 | D4/4. F4/8 A4/4 D5/4 | C#5/2. A4/4 |"
    "Bb4/4. A4/8 G4/4 Bb4/4 | A4/4. G4/8 F4/4 A4/4 | G4/4. F4/8 E4/4 G4/4 | A4/2 E4/4 C#4/4";
const char* const kDescantB =
    "F5/2 E5/2 | E5/2 G5/2 | F5/2 A5/2 | E5/1 | D5/2 F5/2 | C5/2 F5/2 | D5/2 Bb4/2 | C#5/2 E5/2";
// C: the horn's lament.
const char* const kLament =
    "A4/2. G4/4 | F4/2 D4/2 | G4/2. Bb4/4 | A4/1 | D5/2. C5/4 | A4/2 F4/2 | G4/4 A4/4 Bb4/4 G4/4 |"
    "E4/2 C#4/4 E4/4";

// Harmony, one entry a bar (two chords split the bar): root, "m" minor, "7" dominant seventh.
const char* const kChords[kBars] = {
    "Dm", "Dm", "Gm", "A7", "Dm", "Bb", "Gm A7", "Dm", // A
    "F",  "C",  "Dm", "A",  "Bb", "F",  "Gm",    "A7", // B
    "Dm", "Bb", "Gm", "A",  "Dm", "F",  "Gm",    "A7", // C
    "Dm", "Dm", "Gm", "A7", "Dm", "Bb", "Gm A7", "Dm", // A'
};

// Snare drum, sixteenth notes: X accent, x stroke, g ghost note, . rest.
const char* const kSnareMarch = "X..xX.x.X..xX.xx";
const char* const kSnareFill = "X.xxX.xxXxXxXXXX";
const char* const kSnareSoft = "x...g.g.x...g.gg";
const char* const kSnareRoll = "........ggxxxXXX";
const char* const kSnareLast = "X..xX.x.X...Xxxx"; // runs back into the top

// ---------------------------------------------------------------------------------------------

struct Note {
    int pitch; // -1 for a rest
    int start, length;
};

int pitchOf(const std::string& name)
{
    static const std::map<char, int> base = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    size_t i = 0;
    if (name.empty() || !base.count(name[0]))
        fail("bad note name " + name);
    int pc = base.at(name[i++]);
    while (i < name.size() && (name[i] == '#' || name[i] == 'b')) {
        pc += name[i] == '#' ? 1 : -1;
        ++i;
    }
    if (i >= name.size())
        return pc; // a pitch class (chord roots)
    const int octave = std::stoi(name.substr(i));
    return 12 * (octave + 1) + pc;
}

std::vector<Note> parse(const std::string& score, int firstBar)
{
    std::vector<Note> notes;
    std::string spaced;
    for (const char c : score) {
        if (c == '|')
            spaced += " | ";
        else
            spaced += c;
    }
    std::istringstream in(spaced);
    std::string tok;
    int tick = firstBar * kBar;
    int barStart = tick;
    auto closeBar = [&]() {
        if (tick - barStart != kBar)
            fail("bar " + std::to_string(barStart / kBar + 1) + " of the score does not add up to 4/4");
        barStart = tick;
    };
    while (in >> tok) {
        if (tok == "|") {
            closeBar();
            continue;
        }
        const size_t slash = tok.find('/');
        if (slash == std::string::npos)
            fail("bad note " + tok);
        const std::string name = tok.substr(0, slash);
        std::string len = tok.substr(slash + 1);
        const bool dotted = !len.empty() && len.back() == '.';
        if (dotted)
            len.pop_back();
        int ticks = kBar / std::stoi(len);
        if (dotted)
            ticks += ticks / 2;
        notes.push_back({name == "r" ? -1 : pitchOf(name), tick, ticks});
        tick += ticks;
    }
    closeBar();
    return notes;
}

struct Chord {
    int root;               // pitch class
    std::vector<int> tones; // pitch classes, root first
    int start, length;
};

std::vector<Chord> chords()
{
    std::vector<Chord> out;
    for (int bar = 0; bar < kBars; ++bar) {
        std::istringstream in(kChords[bar]);
        std::vector<std::string> names;
        std::string n;
        while (in >> n)
            names.push_back(n);
        const int len = kBar / int(names.size());
        for (size_t k = 0; k < names.size(); ++k) {
            std::string name = names[k];
            const bool seventh = name.back() == '7';
            if (seventh)
                name.pop_back();
            const bool minor = name.back() == 'm';
            if (minor)
                name.pop_back();
            const int root = ((pitchOf(name) % 12) + 12) % 12;
            Chord c{root, {root, (root + (minor ? 3 : 4)) % 12, (root + 7) % 12}, bar * kBar + int(k) * len, len};
            if (seventh)
                c.tones.push_back((root + 10) % 12);
            out.push_back(c);
        }
    }
    return out;
}

// The lowest pitch of class pc at or above lo.
int placeAbove(int pc, int lo) { return lo + (((pc - lo) % 12) + 12) % 12; }

// ---------------------------------------------------------------------------------------------

struct Event {
    int tick;
    int order; // at one tick: note-offs first, then controls, then note-ons
    std::vector<uint8_t> bytes;
};

class Track {
public:
    Track(const std::string& name, int channel) : channel_(channel)
    {
        meta(0, 0x03, name);
    }
    void meta(int tick, uint8_t type, const std::string& text)
    {
        std::vector<uint8_t> b = {0xFF, type};
        appendLength(b, text.size());
        b.insert(b.end(), text.begin(), text.end());
        events_.push_back({tick, 1, b});
    }
    void raw(int tick, std::vector<uint8_t> b) { events_.push_back({tick, 1, std::move(b)}); }
    void program(int prog) { raw(0, {uint8_t(0xC0 | channel_), uint8_t(prog)}); }
    void control(int tick, int cc, int value)
    {
        raw(tick, {uint8_t(0xB0 | channel_), uint8_t(cc), uint8_t(std::clamp(value, 0, 127))});
    }
    // gate: the share of the written length that sounds
    void note(int tick, int length, int pitch, int velocity, double gate = 0.92)
    {
        if (pitch < 0)
            return;
        const int off = tick + std::max(1, int(length * gate));
        events_.push_back({tick, 2, {uint8_t(0x90 | channel_), uint8_t(pitch), uint8_t(std::clamp(velocity, 1, 127))}});
        events_.push_back({off, 0, {uint8_t(0x80 | channel_), uint8_t(pitch), 0}});
    }
    void notes(const std::vector<Note>& ns, int velocity, int transpose = 0, double gate = 0.92)
    {
        for (const Note& n : ns)
            if (n.pitch >= 0) {
                // a light accent on the strong beats
                const int beat = (n.start % kBar) / kDivision;
                const int accent = beat == 0 ? 8 : (beat == 2 ? 4 : 0);
                note(n.start, n.length, n.pitch + transpose, velocity + accent, gate);
            }
    }
    std::string encode() const
    {
        std::vector<Event> ev = events_;
        std::stable_sort(ev.begin(), ev.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        if (!ev.empty() && ev.back().tick > kEnd)
            fail("a note of the tune ends after the last bar line");
        std::vector<uint8_t> data;
        int last = 0;
        for (const Event& e : ev) {
            appendLength(data, size_t(e.tick - last));
            data.insert(data.end(), e.bytes.begin(), e.bytes.end());
            last = e.tick;
        }
        // end of track exactly on the final bar line
        appendLength(data, size_t(kEnd - last));
        data.insert(data.end(), {0xFF, 0x2F, 0x00});
        std::string out = "MTrk";
        appendBE(out, uint32_t(data.size()), 4);
        out.append(data.begin(), data.end());
        return out;
    }
    static void appendBE(std::string& s, uint32_t v, int bytes)
    {
        for (int i = bytes - 1; i >= 0; --i)
            s.push_back(char((v >> (8 * i)) & 0xFF));
    }

private:
    static void appendLength(std::vector<uint8_t>& b, size_t v)
    {
        uint8_t buf[5];
        int n = 0;
        buf[n++] = uint8_t(v & 0x7F);
        while (v >>= 7)
            buf[n++] = uint8_t(0x80 | (v & 0x7F));
        while (n)
            b.push_back(buf[--n]);
    }
    int channel_;
    std::vector<Event> events_;
};

int barOf(int tick) { return tick / kBar; }
bool inSection(int tick, int firstBar, int lastBar) { return barOf(tick) >= firstBar && barOf(tick) <= lastBar; }

} // namespace

void writeMusic(const fs::path& root)
{
    const std::vector<Chord> harmony = chords();
    std::vector<Track> tracks;

    // conductor: tempo, metre, key
    Track conductor("Orvessa", 0);
    conductor.raw(0, {0xFF, 0x51, 0x03, uint8_t(kTempo >> 16), uint8_t(kTempo >> 8), uint8_t(kTempo)});
    conductor.raw(0, {0xFF, 0x58, 0x04, 4, 2, 24, 8});
    conductor.raw(0, {0xFF, 0x59, 0x02, 0xFF, 0x01}); // one flat, minor: D minor
    tracks.push_back(conductor);

    // strings: theme A, descant in B, theme A'
    Track strings("Strings", 0);
    strings.program(48);
    strings.control(0, 7, 104);
    strings.control(0, 10, 54);
    strings.control(0, 91, 70);
    strings.notes(parse(kThemeA, 0), 86);
    strings.notes(parse(kDescantB, 8), 64, 0, 0.98);
    strings.notes(parse(kThemeAFinal, 24), 98);
    tracks.push_back(strings);

    // brass: theme B, and the theme an octave below the strings in A'
    Track brass("Brass", 1);
    brass.program(61);
    brass.control(0, 7, 92);
    brass.control(0, 10, 74);
    brass.control(0, 91, 60);
    brass.notes(parse(kThemeB, 8), 92);
    brass.notes(parse(kThemeAFinal, 24), 78, -12);
    tracks.push_back(brass);

    // horn: the lament of section C
    Track horn("Horn", 2);
    horn.program(60);
    horn.control(0, 7, 100);
    horn.control(0, 10, 44);
    horn.control(0, 91, 80);
    horn.notes(parse(kLament, 16), 84, 0, 0.97);
    tracks.push_back(horn);

    // string pad: the chords, held
    Track pad("String pad", 3);
    pad.program(49);
    pad.control(0, 7, 80);
    pad.control(0, 10, 64);
    pad.control(0, 91, 90);
    for (const Chord& c : harmony) {
        const int vel = inSection(c.start, 16, 23) ? 58 : (inSection(c.start, 24, 31) ? 66 : 52);
        for (size_t k = 0; k < std::min<size_t>(3, c.tones.size()); ++k)
            pad.note(c.start, c.length, placeAbove(c.tones[k], 50), vel, 0.99);
    }
    tracks.push_back(pad);

    // bass: march steps of root and fifth; whole notes under the lament
    Track bass("Bass", 4);
    bass.program(43);
    bass.control(0, 7, 104);
    bass.control(0, 10, 64);
    bass.control(0, 91, 40);
    for (const Chord& c : harmony) {
        const int root = placeAbove(c.root, 33);
        if (inSection(c.start, 16, 23)) {
            bass.note(c.start, c.length, root, 70, 0.97);
        } else if (inSection(c.start, 8, 15)) {
            for (int t = 0; t < c.length; t += kDivision)
                bass.note(c.start + t, kDivision, (t / kDivision) % 2 ? root + 7 : root, 84, 0.6);
        } else {
            for (int t = 0; t < c.length; t += 2 * kDivision)
                bass.note(c.start + t, 2 * kDivision, (t / (2 * kDivision)) % 2 ? root + 7 : root, 90, 0.55);
        }
    }
    tracks.push_back(bass);

    // timpani, tuned to D and A
    Track timp("Timpani", 5);
    timp.program(47);
    timp.control(0, 7, 100);
    timp.control(0, 10, 70);
    timp.control(0, 91, 60);
    for (int bar = 0; bar < kBars; ++bar) {
        const int t = bar * kBar;
        const Chord& c = *std::find_if(harmony.begin(), harmony.end(), [&](const Chord& h) { return h.start == t; });
        const bool onA = c.root == 9 || c.root == 0 || c.root == 5;
        const int drum = onA ? 45 : 50; // A2 or D3
        const bool quiet = bar >= 16 && bar < 24;
        if (!quiet || bar % 2 == 0)
            timp.note(t, kDivision, drum, quiet ? 56 : 96, 0.9);
        if (!quiet)
            timp.note(t + 2 * kDivision, kDivision, onA ? 50 : 45, 70, 0.9);
        if (bar % 8 == 7) { // a roll into the next section
            const int from = t + 3 * kDivision;
            for (int k = 0; k < 8; ++k)
                timp.note(from + k * kDivision / 8, kDivision / 8, 45, 50 + k * 8, 0.9);
        }
    }
    tracks.push_back(timp);

    // snare, bass drum and cymbal on the drum channel
    Track drums("Drums", 9);
    drums.control(0, 7, 96);
    drums.control(0, 91, 50);
    for (int bar = 0; bar < kBars; ++bar) {
        const char* pattern = kSnareMarch;
        if (bar >= 16 && bar < 23)
            pattern = kSnareSoft;
        else if (bar == 23)
            pattern = kSnareRoll;
        else if (bar == kBars - 1)
            pattern = kSnareLast;
        else if (bar % 8 == 7)
            pattern = kSnareFill;
        const bool quiet = bar >= 16 && bar < 23;
        for (int s = 0; s < 16; ++s) {
            const char c = pattern[s];
            if (c == '.')
                continue;
            int vel = c == 'X' ? 104 : (c == 'x' ? 74 : 42);
            if (quiet)
                vel = vel * 55 / 100;
            if (bar == 23)
                vel = 40 + s * 4;
            drums.note(bar * kBar + s * kDivision / 4, kDivision / 4, 38, vel, 0.5);
        }
        if (!quiet || bar % 2 == 0)
            drums.note(bar * kBar, kDivision, 36, quiet ? 50 : 90, 0.5);
        if (!quiet)
            drums.note(bar * kBar + 2 * kDivision, kDivision, 36, 76, 0.5);
        if (bar == 0 || bar == 8 || bar == 24)
            drums.note(bar * kBar, 2 * kDivision, 49, 92, 0.9);
    }
    tracks.push_back(drums);

    std::string file = "MThd";
    Track::appendBE(file, 6, 4);
    Track::appendBE(file, 1, 2); // format 1
    Track::appendBE(file, uint32_t(tracks.size()), 2);
    Track::appendBE(file, kDivision, 2);
    for (const Track& t : tracks)
        file += t.encode();
    writeBytes(root / "data" / "Midi" / "orvessa.mid", file);
}

} // namespace assets
