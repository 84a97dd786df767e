%% Erlang module
-module(demo).
-export([start/1, loop/2]).
-record(state, {count = 0 :: integer()}).
-define(TIMEOUT, 5000).

start(N) when is_integer(N), N > 0 ->
    spawn(fun() -> loop(#state{}, N) end).

loop(#state{count = C} = S, N) ->
    receive
        {From, 'ping'} -> From ! {pong, C, $a, 16#FF, 2.5e3},
                          io:format("count: ~p~n", [C]);
        stop -> ok
    after ?TIMEOUT -> lists:reverse(<<1:8, "bin">>) andalso N rem 2
    end.
