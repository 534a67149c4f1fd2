/*
 * Evaluates small expressions embedded in text, reading and computing in one pass without building
 * a syntax tree. interpolate() copies plain text and hands the inside of each pair of braces to
 * evaluate(), which runs a Parser over it and then applies a trailing format, if there is one. The
 * Parser descends from the ternary through the binary levels to single values. Each step consumes
 * its part of the text, so the order in which tokens are tried decides how the text is understood.
 */
#include "core/expression.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include "core/job.h"
#include "core/text.h"

namespace bake {
namespace {

using Arguments = std::vector<Value>;

// A boolean counts as 1 or 0, so true + true is 2. Text is refused even when it spells a number.
double toNumber(const Value& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (!value.is_number()) throw std::runtime_error(value.dump() + " is not a number");
    return value.get<double>();
}

// Whole results become integers, which element() demands of a list index: 6 / 3 gives the integer
// 2, while 6 / 4 stays 1.5. Division by zero and the root of a negative number become errors here,
// as they give infinity or NaN.
Value fromNumber(double number) {
    if (!std::isfinite(number)) throw std::runtime_error("the result is not a number");
    if (number == std::round(number) && std::abs(number) < 1e15) return static_cast<std::int64_t>(number);
    return number;
}

// The result takes the sign of the period, unlike fmod: wrapped(-1, 3) is -1 - 3 * -1 = 2. A
// period of 0 gives NaN, which fromNumber() rejects.
double wrapped(double number, double period) { return number - period * std::floor(number / period); }

std::string mapped(std::string text, int (*change)(int)) {
    // tolower and toupper are undefined for negative values other than EOF, which a byte above 127
    // can become in a plain char.
    for (char& c : text) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return text;
}

Value call(const std::string& name, const Arguments& arguments) {
    // sin() and cos() take degrees, so sin(90) is 1.
    constexpr double kDegree = std::numbers::pi / 180;
    const auto argument = [&](std::size_t i) -> const Value& {
        if (i >= arguments.size()) throw std::runtime_error(name + "() needs more arguments");
        return arguments[i];
    };
    const auto number = [&](std::size_t i) { return toNumber(argument(i)); };

    if (name == "sin") return fromNumber(std::sin(number(0) * kDegree));
    if (name == "cos") return fromNumber(std::cos(number(0) * kDegree));
    if (name == "abs") return fromNumber(std::abs(number(0)));
    if (name == "floor") return fromNumber(std::floor(number(0)));
    if (name == "round") return fromNumber(std::round(number(0)));
    if (name == "sqrt") return fromNumber(std::sqrt(number(0)));
    if (name == "pow") return fromNumber(std::pow(number(0), number(1)));
    if (name == "min") return fromNumber(std::min(number(0), number(1)));
    if (name == "max") return fromNumber(std::max(number(0), number(1)));
    if (name == "lerp") return fromNumber(std::lerp(number(0), number(1), number(2)));
    if (name == "lower") return mapped(toText(argument(0)), std::tolower);
    if (name == "upper") return mapped(toText(argument(0)), std::toupper);
    if (name == "pick") {
        // The index wraps around the choices: pick(4, a, b, c) gives wrapped(4, 3) = 1 and so
        // argument 2, which is b; pick(-1, a, b, c) gives c. With no choices, the minimum of 1
        // keeps the period valid and argument(1) reports what is missing.
        const double choices = std::max<double>(1, arguments.size() - 1.0);
        return argument(1 + static_cast<std::size_t>(wrapped(std::floor(number(0)), choices)));
    }
    // The number depends only on the arguments, so repeating a call does not give a new one; vary
    // an argument for that. A hash of 1234567 leaves 234567 and gives 0.234567, and 1 is never
    // reached.
    if (name == "random") return Fingerprint().add(Value(arguments).dump()).value() % 1'000'000 / 1e6;
    throw std::runtime_error("unknown function " + name + "()");
}

// Equality compares the values as they are, so '1' == 1 is false, while the orderings need
// numbers. One text operand is enough to make + join: from the left, 1 + 2 + 'a' is "3a".
Value apply(std::string_view op, const Value& left, const Value& right) {
    if (op == "==") return left == right;
    if (op == "!=") return left != right;
    if (op == "+" && (left.is_string() || right.is_string())) return toText(left) + toText(right);
    const double a = toNumber(left);
    const double b = toNumber(right);
    if (op == "<=") return a <= b;
    if (op == ">=") return a >= b;
    // The two-character comparisons must be handled before this, as only the first character is
    // looked at here. What is left for the default is %.
    switch (op[0]) {
        case '<': return a < b;
        case '>': return a > b;
        case '+': return fromNumber(a + b);
        case '-': return fromNumber(a - b);
        case '*': return fromNumber(a * b);
        case '/': return fromNumber(a / b);
        default: return fromNumber(wrapped(a, b));
    }
}

// Evaluates as it reads. A branch that is not taken is read with `live` off, so it cannot fail on a value.
class Parser {
public:
    Parser(std::string_view text, const Value& variables) : rest_(text), variables_(variables) {}

    std::string_view rest() const { return trimmed(rest_); }

    Value expression(bool live = true) {
        // Both branches are read, because that is how their ends are found, but at most one is
        // live. Each is a full expression, so a ? b : c ? d : e groups from the right.
        Value condition = binary(0, live);
        if (!accept("?")) return condition;
        const bool first = isTrue(condition);
        Value a = expression(live && first);
        expect(":");
        Value b = expression(live && !first);
        return first ? a : b;
    }

private:
    Value binary(std::size_t level, bool live) {
        // Loosest first. Within a level <= must stand before <, or "a <= b" would be taken as <
        // and fail at the =.
        static const std::vector<std::vector<std::string_view>> kLevels{
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == kLevels.size()) return unary(live);

        Value left = binary(level + 1, live);
        while (true) {
            // The search has a side effect: the accept() that succeeds has already consumed the
            // operator.
            const auto op = std::ranges::find_if(kLevels[level], [this](auto token) { return accept(token); });
            if (op == kLevels[level].end()) return left;
            if (*op == "||" || *op == "&&") {
                // A true left side decides ||, a false one &&. The result is the deciding operand
                // itself, not a boolean, so '' || 'x' gives 'x'.
                const bool decided = isTrue(left) == (*op == "||");
                Value right = binary(level + 1, live && !decided);
                if (!decided) left = std::move(right);
            } else {
                // The right side is read one level tighter, so chains group from the left: 8 - 3 -
                // 2 is 3.
                const Value right = binary(level + 1, live);
                if (live) left = apply(*op, left, right);
            }
        }
    }

    Value unary(bool live) {
        if (accept("!")) return !isTrue(unary(live));
        if (accept("-")) {
            const Value operand = unary(live);
            return live ? fromNumber(-toNumber(operand)) : operand;
        }
        Value value = primary(live);
        while (true) {
            Value key;
            if (accept("[")) {
                key = expression(live);
                expect("]");
            } else if (accept(".")) {
                // The key after a dot is text, even when made of digits, so it reaches into tables
                // but not lists.
                key = name();
            } else {
                return value;
            }
            if (live) value = element(value, key);
        }
    }

    // Table keys are matched as text, so t[1] finds the key "1". A list takes whole indexes from 0
    // to size - 1; negative ones do not count from the end.
    static Value element(const Value& value, const Value& key) {
        if (value.is_object() && value.contains(toText(key))) return value[toText(key)];
        if (value.is_array() && key.is_number_integer() && key >= 0 && key < value.size()) {
            return value[key.get<std::size_t>()];
        }
        throw std::runtime_error(value.dump() + " has no element " + key.dump());
    }

    Value primary(bool live) {
        if (accept("(")) {
            Value value = expression(live);
            expect(")");
            return value;
        }
        if (accept("'")) {
            // There are no escapes: the text runs to the next quote. Without one, find() gives
            // npos, take() swallows the rest and expect() fails.
            const std::string text(take(rest_.find('\'')));
            expect("'");
            return text;
        }
        if (!rest_.empty() && (std::isdigit(static_cast<unsigned char>(rest_[0])) || rest_[0] == '.')) {
            double number = 0;
            take(std::from_chars(rest_.data(), rest_.data() + rest_.size(), number).ptr - rest_.data());
            return fromNumber(number);
        }
        const std::string word = name();
        if (accept("(")) return callWithArguments(word, live);
        if (word == "true" || word == "false") return word == "true";
        // The null from a dead branch counts as false in isTrue(), so the operators around it can
        // go on reading.
        if (!live) return {};
        if (!variables_.contains(word)) throw std::runtime_error("unknown placeholder '" + word + "'");
        return variables_[word];
    }

    Value callWithArguments(const std::string& function, bool live) {
        Arguments arguments;
        // At least one argument is required: f() fails in name(), which finds no value before the
        // bracket.
        do {
            arguments.push_back(expression(live));
        } while (accept(","));
        expect(")");
        return live ? call(function, arguments) : Value();
    }

    std::string name() {
        const auto end = std::ranges::find_if(rest_, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        if (end == rest_.begin()) throw std::runtime_error("a value is missing");
        return std::string(take(end - rest_.begin()));
    }

    std::string_view take(std::size_t count) {
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // Blanks are dropped even when the token does not match. primary() relies on that, as it then
    // looks at the first character directly. When only blanks are left, npos makes take() drop
    // them all.
    bool accept(std::string_view token) {
        take(rest_.find_first_not_of(kBlanks));
        if (!rest_.starts_with(token)) return false;
        take(token.size());
        return true;
    }

    void expect(std::string_view token) {
        if (!accept(token)) throw std::runtime_error("'" + std::string(token) + "' is missing");
    }

    std::string_view rest_;
    const Value& variables_;
};

// `format` is "03" for a width or ".2" for decimals.
std::string formatted(const Value& value, std::string_view format) {
    const bool decimals = format.starts_with('.');
    int digits = 0;
    const auto [end, error] = std::from_chars(format.data() + decimals, format.data() + format.size(), digits);
    if (error != std::errc() || end != format.data() + format.size()) throw std::runtime_error("unknown format");
    char buffer[64];
    // 7 with "03" gives "007", and 3.14159 with ".2" gives "3.14". A width also rounds to a whole
    // number, so 2.6 with "03" gives "003".
    std::snprintf(buffer, sizeof buffer, decimals ? "%.*f" : "%0*.0f", digits, toNumber(value));
    return buffer;
}

}  // namespace

Value evaluate(std::string_view expression, const Value& variables) {
    try {
        Parser parser(expression, variables);
        Value value = parser.expression();
        // The colon of a ternary has been consumed by now, so one that is left starts a format, as
        // in n:03.
        if (parser.rest().starts_with(':')) return formatted(value, parser.rest().substr(1));
        if (!parser.rest().empty()) throw std::runtime_error("cannot read '" + std::string(parser.rest()) + "'");
        return value;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("in {" + std::string(expression) + "}: " + error.what());
    }
}

Value interpolate(std::string_view text, const Value& variables) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Doubled braces stand for one, so "{{" gives "{". A single "}" outside a placeholder is
        // copied as it is.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            result += text[++i];
        } else if (c == '{') {
            const auto end = text.find('}', i);
            if (end == text.npos) throw std::runtime_error("'}' is missing in \"" + std::string(text) + "\"");
            Value value = evaluate(text.substr(i + 1, end - i - 1), variables);
            if (i == 0 && end + 1 == text.size()) return value;
            result += toText(value);
            i = end;
        } else {
            result += c;
        }
    }
    return result;
}

bool isTrue(const Value& value) {
    if (value.is_boolean() || value.is_number()) return toNumber(value) != 0;
    // Text needs its own case, because empty() on a JSON value is false for a string of any
    // length.
    if (value.is_string()) return !value.get_ref<const std::string&>().empty();
    return !value.empty();
}

std::string toText(const Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return formatNumber(value.get<double>());
    if (!value.is_array()) return value.dump();
    std::string text;
    for (const Value& element : value) text += (text.empty() ? "" : " ") + toText(element);
    return text;
}

}  // namespace bake
