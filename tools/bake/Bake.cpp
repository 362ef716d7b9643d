/*
 * Finds every asset that content/ calls for, works out which are stale and builds those. bake()
 * hands the options to a Baker, whose discover methods scan the folders and append jobs without
 * running them. run() then hashes the inputs of each job, compares the digest with the stamp file
 * in the assets folder, and runs the due jobs on a few threads that share one SVG renderer. Once
 * the threads have joined, results go into the report and the stamp, and outputs that are no
 * longer produced are deleted. The palette must be loaded before the renderer, and both before any
 * job runs.
 */
#include "Bake.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>
#include <set>
#include <thread>

#include "Atlas.h"
#include "Error.h"
#include "Files.h"
#include "Movie.h"
#include "Pack.h"
#include "Score.h"
#include "Stamp.h"
#include "Svg.h"

namespace fs = std::filesystem;

namespace orl::bake {

namespace {

// Raise this when the output of a job changes although its sources did not.
constexpr int kFormatVersion = 1;
// Not hashed by name: a change here reaches the digests because bakerIdentity() hashes the
// executable.
constexpr int kJpegQuality = 88;
constexpr const char* kStampFile = ".bake-stamp";
// Counts the calling thread, so run() starts three more.
constexpr int kJobThreads = 4;

// Folders of content/ that are not texture folders.
const std::set<std::string> kSpecialFolders = {"xml", "fonts", "music", "roles", "movies"};

// SHA-256 over a sequence of fields, for job digests and the baker's identity. One object gives
// one digest: after hex() the context is finished and takes no more fields.
class Hasher {
public:
    Hasher() : ctx_(EVP_MD_CTX_new()) { EVP_DigestInit_ex(ctx_.get(), EVP_sha256(), nullptr); }
    void add(std::string_view bytes) {
        // The length prefix keeps field borders in the hash. "ab" then "c" feeds "2:ab1:c", while
        // "a" then "bc" feeds "1:a2:bc"; without it both would feed "abc".
        std::string size = fmt::format("{}:", bytes.size());
        EVP_DigestUpdate(ctx_.get(), size.data(), size.size());
        EVP_DigestUpdate(ctx_.get(), bytes.data(), bytes.size());
    }
    std::string hex() {
        unsigned char md[EVP_MAX_MD_SIZE];
        unsigned int len = 0;
        EVP_DigestFinal_ex(ctx_.get(), md, &len);
        std::string out;
        for (unsigned i = 0; i < len; ++i) out += fmt::format("{:02x}", md[i]);
        return out;
    }

private:
    struct Free {
        void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
    };
    std::unique_ptr<EVP_MD_CTX, Free> ctx_;
};

// One unit of rebuilding, keyed in the stamp by its name. The run function signals failure by
// throwing, and the message ends up in the report.
struct Job {
    std::string name;
    // Has to list every content file that run reads, since an edit to an unlisted one leaves the
    // digest as it was and the job is skipped. The palette is the exception: digestOf() adds it to
    // every job.
    std::vector<fs::path> inputs;
    // Runs the job and returns what it wrote, relative to the assets folder.
    std::function<std::vector<std::string>()> run;
};

// Matches on the end of the file name, so "pack.xml" also finds "backpack.xml". A missing folder
// gives an empty list, which makes the source folders optional.
std::vector<fs::path> filesUnder(const fs::path& dir, const std::string& suffix, bool recursive = true) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    auto take = [&](const fs::directory_entry& e) {
        if (!e.is_regular_file()) return;
        std::string name = e.path().filename().string();
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            out.push_back(e.path());
        }
    };
    if (recursive) {
        for (const auto& e : fs::recursive_directory_iterator(dir)) take(e);
    } else {
        for (const auto& e : fs::directory_iterator(dir)) take(e);
    }
    // Directory iteration has no fixed order. Sorting keeps the job order, and the order in which
    // inputs are hashed, the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Cuts by length without looking, so the name must already be known to end in suffix:
// "hill.jpg.svg" with ".jpg.svg" gives "hill".
std::string stemOf(const fs::path& p, const std::string& suffix) {
    std::string name = p.filename().string();
    return name.substr(0, name.size() - suffix.size());
}

// The palette: what lies inside the <defs> of content/palette.svg.
std::string loadPalette(const fs::path& content) {
    // The file is optional, and without it the palette is empty. If it exists, the tag must read
    // exactly "<defs>", with no attributes, or the search fails and the bake stops.
    fs::path file = content / "palette.svg";
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    std::string text = readFile(file);
    auto open = text.find("<defs>");
    auto close = text.rfind("</defs>");
    if (open == std::string::npos || close == std::string::npos || close < open) {
        throw BakeError("palette.svg: needs one <defs> element holding the shared gradients");
    }
    // 6 is the length of "<defs>". In "<defs>ab</defs>" open is 0 and close is 8, so two
    // characters are taken from position 6: "ab".
    return text.substr(open + 6, close - open - 6);
}

// Holds what the jobs share. Their lambdas capture this, so a job must not outlive the Baker that
// made it; run() keeps the list local for that reason.
class Baker {
public:
    explicit Baker(const BakeOptions& options) : options_(options) {}

    BakeReport run() {
        BakeReport report;
        std::vector<Job> jobs;
        try {
            palette_ = loadPalette(options_.content);
            renderer_ = std::make_unique<SvgRenderer>(palette_);
            discover(jobs);
        } catch (const std::exception& e) {
            // Returns before the stamp is touched. With a half-filled job list, the cleanup at the
            // end would take the undiscovered jobs for deleted ones and remove their outputs.
            report.errors.emplace_back(e.what());
            return report;
        }
        Stamp stamp(options_.assets / kStampFile);
        std::string baker = bakerIdentity();
        std::set<std::string> current;
        // Digests first, then the jobs that are due, a few at a time; results are
        // recorded in job order so that reports and the stamp do not depend on timing.
        struct Due {
            // Points into jobs, so that vector must not grow or be reordered from here on.
            Job* job;
            std::string digest;
            std::vector<std::string> outputs;
            std::string error;
        };
        std::vector<Due> due;
        for (auto& job : jobs) {
            // Comes before hashing on purpose: a job whose input can't be read still counts as
            // current, so its earlier outputs survive the cleanup below.
            current.insert(job.name);
            std::string digest;
            try {
                digest = digestOf(job, baker);
            } catch (const std::exception& e) {
                report.errors.emplace_back(e.what());
                continue;
            }
            if (!options_.force && stamp.upToDate(job.name, digest, options_.assets)) {
                report.skipped.push_back(job.name);
                continue;
            }
            due.push_back({&job, digest, {}, {}});
        }
        std::atomic<std::size_t> next{0};
        std::mutex progressMutex;
        auto work = [&] {
            // The atomic post-increment hands each index to exactly one thread, so a thread writes
            // only to its own element of due and needs no lock. The vector itself must keep its
            // size while the workers run.
            for (std::size_t i = next++; i < due.size(); i = next++) {
                if (options_.progress) {
                    // Lets one progress call run at a time, though it may come from any of the
                    // threads. The callback sees a job when it starts, not when it is finished.
                    std::lock_guard lock(progressMutex);
                    options_.progress(due[i].job->name);
                }
                try {
                    due[i].outputs = due[i].job->run();
                    std::sort(due[i].outputs.begin(), due[i].outputs.end());
                } catch (const std::exception& e) {
                    // The error is kept for the loop after the join. An exception that left a
                    // worker's function would end the whole program, and one failed job should not
                    // stop the others.
                    due[i].error = e.what();
                }
            }
        };
        std::vector<std::thread> workers;
        for (int t = 1; t < kJobThreads; ++t) workers.emplace_back(work);
        // The calling thread takes jobs too, then waits for the rest. Only after the joins may due
        // be read without locking.
        work();
        for (auto& w : workers) w.join();
        for (auto& d : due) {
            if (!d.error.empty()) {
                report.errors.push_back(d.error);
                // Drops the entry rather than recording the new digest, so a failed job is not
                // noted as done. The files of its last good build stay on disk.
                stamp.forget(d.job->name);
                continue;
            }
            // Has to precede record(), which stores the new output list and moves it out of d. An
            // atlas that shrinks from two pages to one loses the files of its second page here.
            removeLeftovers(stamp.outputs(d.job->name), d.outputs, report);
            stamp.record(d.job->name, d.digest, std::move(d.outputs));
            report.built.push_back(d.job->name);
        }
        for (const auto& old : stamp.jobs()) {
            if (current.count(old)) continue;
            removeLeftovers(stamp.outputs(old), {}, report);
            stamp.forget(old);
        }
        try {
            stamp.save();
        } catch (const std::exception& e) {
            report.errors.emplace_back(e.what());
        }
        return report;
    }

private:
    // Covers everything that should make a job due again. Because the palette goes into each
    // digest, editing it rebuilds all jobs, even those that draw nothing. Inputs count by name as
    // well as by content, so a renamed source is noticed too.
    std::string digestOf(const Job& job, const std::string& baker) const {
        Hasher h;
        h.add(fmt::format("v{}", kFormatVersion));
        h.add(baker);
        h.add(job.name);
        h.add(palette_);
        for (const auto& in : job.inputs) {
            h.add(relativeName(in, options_.content));
            h.add(readFile(in));
        }
        return h.hex();
    }

    void removeLeftovers(const std::vector<std::string>& before, const std::vector<std::string>& now,
                         BakeReport& report) const {
        for (const auto& o : before) {
            if (std::find(now.begin(), now.end(), o) != now.end()) continue;
            std::error_code ec;
            // fs::remove returns false for a file that was already gone or could not be deleted,
            // so the report lists just the files this run really removed.
            if (fs::remove(options_.assets / o, ec)) report.removed.push_back(o);
        }
    }

    std::string rel(const fs::path& p) const { return relativeName(p, options_.content); }

    // The order of these calls is the job order, and so the order of the report. Any failure here
    // throws and ends the bake before a job has run.
    void discover(std::vector<Job>& jobs) {
        const fs::path& content = options_.content;
        std::error_code ec;
        if (!fs::is_directory(content, ec)) throw BakeError(content.string() + ": no such content folder");
        discoverTables(jobs);
        discoverFonts(jobs);
        discoverMusic(jobs);
        discoverPacks(jobs);
        discoverMovies(jobs);
        std::vector<fs::path> folders;
        for (const auto& e : fs::directory_iterator(content)) {
            // Each special folder has a discover method of its own or, like fonts, a list file.
            // Without this test, the drawings inside roles or movies would also be packed as
            // textures.
            if (e.is_directory() && !kSpecialFolders.count(e.path().filename().string())) folders.push_back(e.path());
        }
        std::sort(folders.begin(), folders.end());
        for (const auto& f : folders) discoverTextureFolder(f, jobs);
        discoverSinglePictures(content, "", false, jobs);
    }

    void discoverTables(std::vector<Job>& jobs) {
        fs::path dir = options_.content / "xml";
        for (const auto& file : filesUnder(dir, ".xml")) {
            std::string out = "xml/" + relativeName(file, dir);
            // The lambda copies file and out because the loop variables are gone by the time it
            // runs. The path below xml/ is kept, so content/xml/a/b.xml becomes xml/a/b.xml.
            jobs.push_back({"xml " + rel(file), {file}, [this, file, out] {
                                std::string bytes = readFile(file);
                                pugi::xml_document doc;
                                // Parsing is only a check that stops a malformed table from
                                // reaching the assets; the bytes written are those read,
                                // unchanged.
                                auto result = doc.load_buffer(bytes.data(), bytes.size());
                                if (!result) {
                                    throw BakeError(fmt::format("{}: bad XML at byte {}: {}", rel(file), result.offset,
                                                                result.description()));
                                }
                                writeFileAtomic(options_.assets / out, bytes);
                                return std::vector<std::string>{out};
                            }});
        }
    }

    // content/fonts/fonts.txt: "<asset file name> <installed font file>" a line.
    void discoverFonts(std::vector<Job>& jobs) {
        fs::path list = options_.content / "fonts" / "fonts.txt";
        std::error_code ec;
        if (!fs::exists(list, ec)) return;
        std::string text = readFile(list);
        std::size_t pos = 0;
        int lineNo = 0;
        while (pos < text.size()) {
            auto end = text.find('\n', pos);
            std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
            // A last line without a newline sets pos to the end of the text, which ends the loop
            // after that line is handled.
            pos = end == std::string::npos ? text.size() : end + 1;
            ++lineNo;
            if (line.empty() || line[0] == '#') continue;
            auto space = line.find(' ');
            if (space == std::string::npos) throw BakeError(fmt::format("fonts/fonts.txt:{}: needs two names", lineNo));
            std::string name = line.substr(0, space);
            // Skips the whole run of spaces after the name and takes the rest of the line, so the
            // path of the font file may itself contain spaces.
            fs::path source = line.substr(line.find_first_not_of(' ', space));
            if (name.find('/') != std::string::npos || name.empty()) {
                throw BakeError(fmt::format("fonts/fonts.txt:{}: bad asset name", lineNo));
            }
            if (!fs::exists(source, ec)) {
                throw BakeError(fmt::format("fonts/fonts.txt:{}: {} is not installed", lineNo, source.string()));
            }
            std::string out = "fonts/" + name;
            // The list is an input as well as the font, so any edit to fonts.txt makes every font
            // job due.
            jobs.push_back({"font " + name, {list, source}, [this, source, out] {
                                writeFileAtomic(options_.assets / out, readFile(source));
                                return std::vector<std::string>{out};
                            }});
        }
    }

    void discoverMusic(std::vector<Job>& jobs) {
        fs::path dir = options_.content / "music";
        // Looks only at the top of music/, so scores in subfolders are not baked.
        for (const auto& file : filesUnder(dir, ".score", false)) {
            std::string out = "music/" + stemOf(file, ".score") + ".mp3";
            jobs.push_back({"music " + rel(file), {file}, [this, file, out] {
                                auto score = Score::parse(readFile(file), rel(file));
                                writeFileAtomic(options_.assets / out, score.encodeMp3());
                                return std::vector<std::string>{out};
                            }});
        }
    }

    // content/roles/<path>/<pack>/pack.xml bakes to assets/roles/<path>/<pack>.lay and its atlases.
    void discoverPacks(std::vector<Job>& jobs) {
        fs::path roles = options_.content / "roles";
        for (const auto& file : filesUnder(roles, "pack.xml")) {
            // Drops the files that filesUnder() matched by their ending alone.
            if (file.filename() != "pack.xml") continue;
            fs::path packDir = file.parent_path();
            std::string packName = packDir.filename().string();
            // For content/roles/a/b/pack.xml this is roles/a. A pack directly under roles gives
            // "roles/.", which lexically_normal() tidies up when the job runs.
            fs::path outDir = fs::path("roles") / packDir.parent_path().lexically_relative(roles);
            std::vector<fs::path> inputs;
            // Every file in the pack's folder counts as an input, whether or not pack.xml mentions
            // it, so adding or deleting one also makes the job due.
            for (const auto& e : fs::recursive_directory_iterator(packDir)) {
                if (e.is_regular_file()) inputs.push_back(e.path());
            }
            std::sort(inputs.begin(), inputs.end());
            for (auto& extra : PackBaker::extraInputs(packDir, options_.content)) inputs.push_back(extra);
            jobs.push_back({"pack " + rel(packDir), inputs, [this, packDir, packName, outDir] {
                                PackBaker pack(packDir, packName, *renderer_, options_.content);
                                return pack.bake(options_.assets, outDir.lexically_normal());
                            }});
        }
    }

    // content/movies/<name>/movie.xml bakes to the pack assets/<name>/<name>.lay and its atlas.
    void discoverMovies(std::vector<Job>& jobs) {
        fs::path movies = options_.content / "movies";
        std::error_code ec;
        if (!fs::is_directory(movies, ec)) return;
        std::vector<fs::path> dirs;
        for (const auto& e : fs::directory_iterator(movies))
            if (e.is_directory() && fs::exists(e.path() / "movie.xml", ec)) dirs.push_back(e.path());
        std::sort(dirs.begin(), dirs.end());
        for (const auto& dir : dirs) {
            jobs.push_back({"movie " + rel(dir), MovieBaker::inputs(dir, options_.content), [this, dir] {
                                MovieBaker movie(dir, *renderer_, options_.content);
                                return movie.bake(options_.assets);
                            }});
        }
    }

    // Pictures of their own: <name>.jpg.svg and <name>.png.svg. At the top of
    // content/ only these are baked (to the top of assets/), never an atlas.
    std::vector<fs::path> discoverSinglePictures(const fs::path& dir, const std::string& folder, bool recursive,
                                                 std::vector<Job>& jobs) {
        std::vector<fs::path> rest;
        std::string prefix = folder.empty() ? "" : folder + "/";
        for (const auto& file : filesUnder(dir, ".svg", recursive)) {
            std::string name = file.filename().string();
            // The double endings are tested first because these files end in ".svg" too. What
            // matches neither is returned to the caller as a candidate for an atlas, except
            // palette.svg, which is no picture.
            if (endsWith(name, ".jpg.svg")) {
                std::string out = prefix + stemOf(file, ".jpg.svg") + ".jpg";
                jobs.push_back({"jpeg " + rel(file), {file}, [this, file, out] {
                                    renderer_->renderDocument(readFile(file), rel(file), 1)
                                        .writeJpeg(options_.assets / out, kJpegQuality);
                                    return std::vector<std::string>{out};
                                }});
            } else if (endsWith(name, ".png.svg")) {
                std::string out = prefix + stemOf(file, ".png.svg") + ".png";
                jobs.push_back(
                    {"png " + rel(file), {file}, [this, file, out] {
                         renderer_->renderDocument(readFile(file), rel(file), 1).writePng(options_.assets / out);
                         return std::vector<std::string>{out};
                     }});
            } else if (file.filename() != "palette.svg") {
                rest.push_back(file);
            }
        }
        return rest;
    }

    void discoverTextureFolder(const fs::path& dir, std::vector<Job>& jobs) {
        std::string folder = dir.filename().string();
        std::vector<fs::path> atlasSources = discoverSinglePictures(dir, folder, true, jobs);
        // A folder that holds only single pictures gets no atlas job. If it had one before, the
        // stamp still knows it and its pages are cleaned up.
        if (atlasSources.empty()) return;
        jobs.push_back({"atlas " + folder, atlasSources, [this, folder, atlasSources] {
                            AtlasPacker packer;
                            for (const auto& file : atlasSources) {
                                // The frame name is the file name without ".svg". Subfolders don't
                                // show in it, so names must be unique across the whole folder.
                                packer.add(stemOf(file, ".svg"),
                                           renderer_->renderDocument(readFile(file), rel(file), 1));
                            }
                            auto pages = packer.pack();
                            fs::path base = options_.assets / folder / folder;
                            AtlasPacker::write(pages, base);
                            std::vector<std::string> outs;
                            for (std::size_t p = 0; p < pages.size(); ++p) {
                                // Takes the stem from the same helper that belongs to write(), so
                                // that the recorded names match the files. For folder "ui" the
                                // first page is ui/ui.png and ui/ui.atlas, the second ui/ui_1.png
                                // and ui/ui_1.atlas.
                                std::string stem = folder + "/" + AtlasPacker::pageFileStem(base, p);
                                outs.push_back(stem + ".png");
                                outs.push_back(stem + ".atlas");
                            }
                            return outs;
                        }});
    }

    // A reference, so the options must outlive the Baker. bake() meets this by using a temporary
    // within one call.
    const BakeOptions& options_;
    std::string palette_;
    // Used by jobs on several threads at once, so calls on it must tolerate running side by side.
    std::unique_ptr<SvgRenderer> renderer_;
};

}  // namespace

// Hashes the running executable through Linux's /proc, once per process. Where that link can't be
// read, the result is "unknown" for every build, and kFormatVersion alone tells versions apart.
std::string bakerIdentity() {
    static const std::string id = [] {
        std::error_code ec;
        auto self = fs::read_symlink("/proc/self/exe", ec);
        if (ec) return std::string("unknown");
        Hasher h;
        h.add(readFile(self));
        return h.hex();
    }();
    return id;
}

BakeReport bake(const BakeOptions& options) {
    return Baker(options).run();
}

}  // namespace orl::bake
