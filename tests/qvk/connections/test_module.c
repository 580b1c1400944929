/* A tiny shared library opened by the connection tests. */

static int calls = 0;

int moduleAnswer(void)
{
    return 42;
}

int moduleCount(void)
{
    return ++calls;
}
