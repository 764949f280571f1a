#pragma once

// What stored texts (JSON the store keeps) parse to, kept by the text itself:
// paths that read the same few texts at every alarm parse each once, and a
// changed text is simply another entry, so nothing needs telling of a change.

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace svc {

template<class T> class ParsedTexts
{
public:
    // Past `kept` texts the whole set starts again.
    explicit ParsedTexts(size_t kept)
        : m_kept(kept)
    {}

    // parse(text) gives the T of a text not yet kept.
    template<class Parse> std::shared_ptr<const T> get(const std::string& text, Parse parse)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const auto it = m_parsed.find(text);
            if (it != m_parsed.end())
                return it->second;
        }
        // Parsed outside the lock: two threads may both parse a new text.
        std::shared_ptr<const T> parsed = std::make_shared<const T>(parse(text));
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_parsed.size() >= m_kept)
            m_parsed.clear();
        m_parsed.emplace(text, parsed);
        return parsed;
    }

private:
    std::mutex m_mutex;
    std::unordered_map<std::string, std::shared_ptr<const T>> m_parsed;
    const size_t m_kept;
};

} // namespace svc
