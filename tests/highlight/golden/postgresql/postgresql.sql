\echo Use "CREATE EXTENSION demo" to load this file. \quit
CREATE OR REPLACE FUNCTION public.clamp(v int4, lo anyelement DEFAULT NULL)
RETURNS timestamptz
LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE STRICT COST 1
AS $body$
BEGIN
  IF v IS NULL OR lo > 0 THEN
    RAISE NOTICE 'got %', E'tab\there';
  END IF;
  RETURN now() + (v || ' days')::interval;
END;
$body$;
SELECT "user name", count(*) FILTER (WHERE ok = true) FROM t GROUP BY 1;
CREATE OPERATOR CLASS int4_ops FOR TYPE int4 USING gin AS
    OPERATOR 1 <, FUNCTION 1 btint4cmp(int4, int4), STORAGE int4;
