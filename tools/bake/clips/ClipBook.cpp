/*
 * Gathers the clips that are written in files and those that figures with a motion imply, and
 * works out what each one says in full. The constructor fills one table by name, templates
 * included, and clips() offers the ones to be built. resolve() then lays a clip over its chain of
 * ancestors and only afterwards replaces the vars, so a template's text sees the values of its
 * heir.
 */
#include "bake/clips/ClipBook.h"

#include "bake/Text.h"

#include <cctype>

namespace {

constexpr int DEEPEST_VAR = 16;

bool isTemplate(const Value& clip) {
    const Value* flag = clip.find("template");
    return flag && flag->flag();
}

/// Replaces each `$name` or `${name}`; `$$` is the sign itself.
class Vars {
public:
    explicit Vars(const Value* vars) : myVars(vars) {}

    void fill(Value& value, int depth = 0) const {
        // Depth grows with each var that is opened, not with the nesting of lists and tables. Two
        // vars made of each other therefore stop here instead of recursing for ever.
        if (depth > DEEPEST_VAR)
            value.fail("a var is made of itself");
        value.key = filled(value.key, value, depth);
        // A var that is all of a value may be a list or a table.
        const Value* whole = value.content.starts_with('$') ? find(value.content.substr(1)) : nullptr;
        // Only the plain form, such as $name, can bring in a list or a table, since the search
        // here takes all that follows the sign as the name. The value keeps its own key but takes
        // the place of the var, so later faults point there.
        if (whole && whole->kind != Value::Kind::Text) {
            value = {whole->kind, value.key, "", whole->items, whole->place};
            ++depth;
        }
        value.content = filled(value.content, value, depth);
        for (Value& item : value.items)
            fill(item, depth);
    }

private:
    const Value* find(std::string_view name) const { return myVars ? myVars->find(name) : nullptr; }

    std::string filled(std::string text, const Value& where, int depth) const {
        for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
            // Reading one past the sign is allowed even at the end of the text, where a string
            // yields a null character.
            if (text[at + 1] == '$') {
                text.erase(at++, 1);
                continue;
            }
            const std::size_t brace = text[at + 1] == '{' ? 1 : 0;
            const std::size_t start = at + 1 + brace;
            std::size_t end = start;
            while (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')
                ++end;
            if (end == start) {
                // A sign with no name after it stays as it is.
                ++at;
                continue;
            }
            const Value* var = find(text.substr(start, end - start));
            if (!var || (brace && text[end] != '}'))
                where.fail("unknown var " + Text::quoted(text.substr(at, end - at)));
            // The var is filled on a copy before it goes in, and the search then resumes behind
            // it, so a sign that came from $$ in the var is not read again.
            Value replacement = *var;
            fill(replacement, depth + 1);
            // In x${ab}y the sign is at 1 and the name ends at 5, so 5 + 1 - 1 = 5 characters go,
            // both braces among them.
            text.replace(at, end + brace - at, replacement.text());
            at += replacement.content.size();
        }
        return text;
    }

    const Value* myVars;
};

/// Lays one of the heir's settings over what it inherits.
void overlay(Value& clip, const Value& setting) {
    const Value* before = clip.find(setting.key);
    Value merged = setting;
    // Vars are merged name by name, so the heir replaces those it sets and keeps the rest.
    if (before && setting.key == "vars") {
        merged = *before;
        for (const Value& var : setting.table())
            merged.set(var);
    } else if (before && (setting.key == "over" || setting.key == "under")) {
        // If A is inherited and B is the heir's, over becomes A, B and under becomes B, A. Any
        // other setting simply replaces the inherited one.
        merged.items = setting.list();
        merged.items.insert(setting.key == "over" ? merged.items.begin() : merged.items.end(), before->list().begin(),
                            before->list().end());
    }
    clip.set(std::move(merged));
}

} // namespace

ClipBook::ClipBook(const Sources& sources, const Figures& figures, Problems& problems) {
    for (const std::string& file : sources.list("clips", ".toml")) {
        problems.attempt({file}, [&] {
            for (Value& clip : Value::parse(sources.read(file), file).items)
                problems.attempt(clip.place, [&] { add(std::move(clip)); });
        });
    }
    for (const auto& [name, figure] : figures) {
        if (figure.motion.empty())
            continue;
        // A figure's clip is the same as one written with like and figure alone. It is added after
        // the files, so if the names clash, the fault is reported at the figure.
        Value clip{.kind = Value::Kind::Table, .key = name, .place = figure.place};
        clip.set({.key = "like", .content = figure.motion, .place = figure.place});
        clip.set({.key = "figure", .content = name, .place = figure.place});
        problems.attempt(figure.place, [&] { add(clip); });
    }
}

void ClipBook::add(Value clip) {
    clip.allowOnly({"frames", "pointer", "labels", "actions", "layers", "box", "mask", "figure", "parts", "keys",
                    "pivot", "template", "like", "over", "under", "vars"});
    isTemplate(clip); // so that a bad flag is reported here, once
    if (const auto first = myTables.find(clip.key); first != myTables.end())
        clip.fail("there is already a clip " + Text::quoted(clip.key) + " at " + first->second.place.text());
    // The name is copied first, because the clip that holds it is moved away in the next call.
    const std::string name = clip.key;
    myTables.emplace(name, std::move(clip));
}

std::vector<const Value*> ClipBook::clips() const {
    std::vector<const Value*> clips;
    for (const auto& [name, table] : myTables) {
        // The pointers lead into the book's own table, so they serve only as long as the book
        // does.
        if (!isTemplate(table))
            clips.push_back(&table);
    }
    return clips;
}

bool ClipBook::hasClip(const std::string& name) const {
    const auto found = myTables.find(name);
    return found != myTables.end() && !isTemplate(found->second);
}

Value ClipBook::inherited(const Value& clip, std::size_t depth) const {
    const Value* like = clip.find("like");
    if (!like)
        return clip;
    const auto parent = myTables.find(like->text());
    if (parent == myTables.end())
        like->fail("there is no clip " + Text::quoted(like->text()) + " to take after");
    // A chain without a repeat can be no longer than the number of clips, so a greater depth means
    // that it runs in a circle.
    if (depth > myTables.size())
        like->fail(Text::quoted(clip.key) + " takes after itself");

    // The oldest ancestor is laid down first, and each heir goes over the result on the way back.
    Value heir = inherited(parent->second, depth + 1);
    heir.key = clip.key;
    heir.place = clip.place;
    // The inherited additions belonged to the layers that this clip replaces. Its own over and
    // under are still laid on by the loop below.
    if (clip.find("layers"))
        std::erase_if(heir.items, [](const Value& setting) { return setting.key == "over" || setting.key == "under"; });
    for (const Value& setting : clip.items)
        overlay(heir, setting);
    return heir;
}

Value ClipBook::resolve(const Value& clip) const {
    const Value written = inherited(clip, 0);
    // Two copies are needed: the vars are read from written while resolved is being changed.
    // Taking the vars out of resolved first keeps them from being filled as if they were settings.
    Value resolved = written;
    std::erase_if(resolved.items, [](const Value& setting) { return setting.key == "vars"; });
    Vars(written.find("vars")).fill(resolved);
    return resolved;
}
