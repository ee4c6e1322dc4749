// Custom functions called from expressions, their argument checks and
// nesting limit, the catalog listing, and program functions as variables.

#include "expression/entry/entry_execute.h"
#include "expression/run/memory_clear.h"
#include "program/custom/custom_call.h"
#include "program_fixture.h"

namespace vexlor::testing {
namespace {

class custom_function_test : public program_test {
protected:
    // The keys of a call of `name`: Func1 (with `args`, a text in the text
    // syntax, and the closing bracket) or Func2.
    std::vector<key_code> call(std::string_view name, std::string_view args, bool with_args = true) {
        std::vector<key_code> k{with_args ? KEY_FUNC1 : KEY_FUNC2};
        for (const char c : name) {
            k.push_back(name_char_key(static_cast<unsigned char>(c)));
        }
        if (with_args) {
            const std::vector<key_code> a = keys_of(args);
            k.insert(k.end(), a.begin(), a.end());
            k.push_back(KEY_END_PAREN);
        }
        return k;
    }
    calc_value evaluate(const std::vector<key_code>& keys) {
        clear_entry_line(calc);
        for (const key_code c : keys) {
            insert_key(calc, c, true);
        }
        return execute_entry(calc);
    }
    static std::string header(std::initializer_list<int> variables) {
        std::string t;
        for (const int v : variables) {
            t += static_cast<char>(v + 14);
        }
        return t;
    }
};

TEST_F(custom_function_test, squares_its_argument_and_restores_x) {
    save_as("sq", {st(ST_FUNC).text(header({VAR_X})), expr("x^(2)")});
    set_var(VAR_X, 7);
    EXPECT_EQ(evaluate(call("sq", "3")).re, 9);
    EXPECT_FALSE(error_pending(calc)) << message();
    EXPECT_EQ(var(VAR_X), 7);
    // Inside a larger expression, twice, and nested in itself.
    std::vector<key_code> k = call("sq", "2");
    k.push_back(KEY_PLUS);
    std::vector<key_code> nested{KEY_FUNC1};
    for (const char c : std::string_view("sq")) {
        nested.push_back(name_char_key(static_cast<unsigned char>(c)));
    }
    const std::vector<key_code> three = call("sq", "3");
    nested.insert(nested.end(), three.begin(), three.end());
    nested.push_back(KEY_END_PAREN);
    k.insert(k.end(), nested.begin(), nested.end());
    EXPECT_EQ(evaluate(k).re, 4 + 81);
    EXPECT_FALSE(error_pending(calc)) << message();
}

TEST_F(custom_function_test, out_publishes_and_two_arguments_bind_in_order) {
    save_as("sub2", {st(ST_FUNC).text(header({VAR_A, VAR_B})), expr("A-B > y"), st(ST_OUT).a(VAR_Y + 1), expr("y*10")});
    set_var(VAR_Y, 1);
    EXPECT_EQ(evaluate(call("sub2", "8,3")).re, 50);
    EXPECT_EQ(var(VAR_Y), 5);  // published by "out"
    evaluate(call("sub2", "8"));
    EXPECT_EQ(message(), "Function Argument Count");
    evaluate(call("sub2", "", false));
    EXPECT_EQ(message(), "Function Argument Count");
    evaluate(call("sub2", "{1,2},3"));
    EXPECT_EQ(message(), "Function Argument Type");
    evaluate(call("nosuch", "1"));
    EXPECT_EQ(message(), "Program Not Found");
}

TEST_F(custom_function_test, list_and_matrix_arguments_are_copies) {
    save_as("lsum", {st(ST_FUNC).text(header({100})), expr("{A}*2 > {A}"), expr("listSum({A})")});
    evaluate(keys_of("{7,8} > {A}"));
    EXPECT_EQ(evaluate(call("lsum", "{1,2,3}")).re, 12);
    EXPECT_EQ(calc.listmatrix.lists.list_vars[0].rows(), 2);  // {A} is back
    EXPECT_EQ(calc.listmatrix.lists.list_vars[0].elements[0].re, 7);
    save_as("msize", {st(ST_FUNC).text(header({90})), expr("[A]^T")});
    evaluate(call("msize", "initMatrix(2,3,1)"));
    EXPECT_FALSE(error_pending(calc)) << message();
    EXPECT_TRUE(calc.memory.matrix_result());
    EXPECT_EQ(calc.listmatrix.matrices.matrix_vars[MATRIX_ANSWER].rows(), 3);
}

TEST_F(custom_function_test, function_arguments_bind_their_keys) {
    // at(f, A): f evaluated at x = A.
    save_as("at", {st(ST_FUNC).text(header({110, VAR_A})), expr("A > x"), st(ST_F).fn(0)});
    evaluate(keys_of("x*10 > f1()"));
    evaluate(keys_of("x+1 > f2()"));
    set_var(VAR_X, 7);
    EXPECT_EQ(evaluate(call("at", "x^(2)+1,3")).re, 10);
    EXPECT_FALSE(error_pending(calc)) << message();
    EXPECT_EQ(var(VAR_X), 7);
    EXPECT_EQ(evaluate(keys_of("f1()")).re, 70);  // f1() is back
    // A recalled program function is spelled out: f2() inside the argument
    // keeps its meaning although the call rebinds f1().
    EXPECT_EQ(evaluate(call("at", "f2()*2+f1(),3")).re, (3 + 1) * 2 + 3 * 10);
    EXPECT_FALSE(error_pending(calc)) << message();
    // Nested calls: the argument is itself a call with a function argument.
    std::vector<key_code> nested = call("at", "x-1,");
    nested.pop_back();  // the closing bracket comes after the inner call
    const std::vector<key_code> inner = call("at", "x*x,2");
    nested.insert(nested.end(), inner.begin(), inner.end());
    nested.push_back(KEY_END_PAREN);
    EXPECT_EQ(evaluate(nested).re, 3);
    EXPECT_FALSE(error_pending(calc)) << message();

    struct bad_case {
        std::string_view args;
        std::string_view error;
    };
    std::string long_sum = "1";
    for (int i = 0; i < 29; ++i) {
        long_sum += "+1";
    }
    evaluate(keys_of(long_sum + " > f3()"));  // 59 keys
    for (const bad_case& c :
         {bad_case{"{1,2},3", "Function Argument Type"}, bad_case{"x", "Function Argument Count"},
          bad_case{"x,1,2", "Function Argument Count"}, bad_case{"f3()+f3(),1", "Memory Limit Error"}}) {
        evaluate(call("at", c.args));
        EXPECT_EQ(message(), c.error) << c.args;
    }
}

TEST_F(custom_function_test, recursion_stops_at_the_sixth_level) {
    save_as("rec", {st(ST_FUNC).text(header({VAR_N})), expr("N+1 > N")});
    // rec calls itself through its second statement.
    program_record& p = calc.program.current;
    const std::vector<key_code> self = call("rec", "N");
    p.statements[1] = st(ST_EXPRESS).keys(self).s;
    ASSERT_TRUE(save_program(calc));
    sys.boxes.clear();
    evaluate(call("rec", "1"));
    EXPECT_EQ(calc.errors.last_kind, ERR_PROGRAM_NESTING_LIMIT);
    EXPECT_TRUE(sys.boxes.empty());  // silent
    EXPECT_FALSE(program_running(calc));
    EXPECT_EQ(calc.program.run.level, 0);
}

TEST_F(custom_function_test, called_from_a_running_program) {
    save_as("twice", {st(ST_FUNC).text(header({VAR_X})), expr("2x")});
    std::vector<key_code> k = call("twice", "A");
    k.push_back(KEY_STORE_MEMORY + VAR_B);
    save_as("Main", {expr("5 > A"), st(ST_LOOP).a(VAR_A), st(ST_EXPRESS).keys(k), st(ST_END), st(ST_OUT).a(VAR_B + 1)});
    EXPECT_EQ(run(), (std::vector<std::string>{"B=10"}));
    EXPECT_EQ(calc.program.current.name.view(), "Main");
    // A custom function may not ask for input.
    save_as("asks", {st(ST_FUNC), st(ST_IN).a(VAR_A)});
    evaluate(call("asks", "", false));
    EXPECT_EQ(calc.errors.last_kind, ERR_PROGRAM_CODE);
}

TEST_F(custom_function_test, nested_calls_from_a_running_program) {
    // outer(A) = inner(A)+1, called in a loop: each level runs its own
    // function while the caller's program and loop carry on.
    save_as("inner", {st(ST_FUNC).text(header({VAR_A})), expr("A*3")});
    std::vector<key_code> o = call("inner", "A");
    for (const key_code k : keys_of("+1")) {
        o.push_back(k);
    }
    save_as("outer", {st(ST_FUNC).text(header({VAR_A})), st(ST_EXPRESS).keys(o)});
    std::vector<key_code> k = keys_of("S+");
    for (const key_code c : call("outer", "N")) {
        k.push_back(c);
    }
    k.push_back(KEY_STORE_MEMORY + VAR_S);
    save_as("Main", {expr("4 > N"), expr("0 > S"), st(ST_LOOP).a(VAR_N), st(ST_EXPRESS).keys(k), st(ST_END),
                     st(ST_OUT).a(VAR_S + 1)});
    EXPECT_EQ(run(), (std::vector<std::string>{"S=34"}));  // 3n+1 for n = 1..4
    EXPECT_EQ(calc.program.current.name.view(), "Main");
    EXPECT_EQ(calc.program.current.count, 6);
    // A function changed between runs is loaded again.
    save_as("inner", {st(ST_FUNC).text(header({VAR_A})), expr("A*5")});
    set_program("Main", {});
    ASSERT_GT(load_program(calc, "Main"), 0);
    EXPECT_EQ(run(), (std::vector<std::string>{"S=54"}));
    // An error in the innermost function names its program and line; the
    // run ends and the caller is current again.
    save_as("inner", {st(ST_FUNC).text(header({VAR_A})), expr("A"), st(ST_ERROR).text("boom")});
    set_program("Main", {});
    ASSERT_GT(load_program(calc, "Main"), 0);
    EXPECT_TRUE(run().empty());
    EXPECT_EQ(message(), "boom (line 3)");
    EXPECT_EQ(calc.errors.program_name.view(), "inner");
    EXPECT_FALSE(program_running(calc));
    EXPECT_EQ(calc.program.run.level, 0);
    EXPECT_EQ(calc.program.current.name.view(), "Main");
    // A function that does not exist, from a running program.
    std::vector<key_code> missing = call("nosuch", "1");
    save_as("Main", {st(ST_EXPRESS).keys(missing)});
    EXPECT_TRUE(run().empty());
    EXPECT_EQ(calc.errors.last_kind, ERR_PROGRAM_NOT_FOUND);
    EXPECT_EQ(calc.program.current.name.view(), "Main");
}

TEST_F(custom_function_test, catalog_listing) {
    EXPECT_EQ(custom_function_listing(calc), (std::vector<std::string>{"(Found no Custom Functions)"}));
    save_as("one", {st(ST_FUNC).text(header({VAR_X})), expr("x")});
    save_as("two", {st(ST_FUNC).text(header({VAR_A, VAR_B})), expr("A")});
    save_as("mixed", {st(ST_FUNC).text(header({VAR_A, 90, 91, 100, 110})), expr("A")});
    save_as("plain", {expr("1")});
    EXPECT_EQ(custom_function_listing(calc),
              (std::vector<std::string>{"mixed(val, matrix1, matrix2, list, func)", "one(value)", "two(val1, val2)"}));
}

TEST_F(custom_function_test, program_functions_as_variables_and_clr_mem) {
    evaluate(keys_of("x^(2) > f1()"));
    evaluate(keys_of("3 > x"));
    EXPECT_EQ(evaluate(keys_of("f1()+1")).re, 10);
    clear_memory_item(calc, 8);
    evaluate(keys_of("f1()"));
    EXPECT_TRUE(error_pending(calc));
    // Item 9 forgets the expressions typed at "in" prompts.
    set_program("In", {st(ST_IN).a(VAR_A)});
    run({"2+2"});
    EXPECT_EQ(calc.program.run.remembered[VAR_A].count, 3);
    clear_memory_item(calc, 9);
    EXPECT_EQ(calc.program.run.remembered[VAR_A].count, 0);
}

}  // namespace
}  // namespace vexlor::testing
