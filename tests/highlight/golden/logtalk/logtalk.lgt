% A stack object with a public interface.
:- object(stack(_Items),
	implements(stackp),
	extends(collection)).

	:- info([
		version is 1:0:0,
		comment is 'A simple stack.'
	]).

	:- public(push/2).
	:- mode(push(@term, -list), one).

	/* Pushing conses the item. */
	push(Item, [Item| Stack]) :-
		parameter(1, Stack),
		Code = 0'a,
		X is Code + 0x1F * 2.5e3,
		::print("pushed \"item\"\n"),
		^^push(Item, Stack),
		list::length(Stack, _).

:- end_object.
