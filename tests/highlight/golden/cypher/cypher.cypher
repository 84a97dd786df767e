// Friends of friends who like the same film
MATCH (p:Person {name: $name})-[:KNOWS*1..2]->(fof:Person)
WHERE fof <> p AND NOT (p)-[:KNOWS]->(fof)
OPTIONAL MATCH (fof)-[r:LIKES|WATCHED]->(m:Movie)
WITH fof, count(m) AS films, collect(m.title)[0..3] AS titles
RETURN fof.name, films, titles, 'it''s' + "a \"quote\"" /* note */
ORDER BY films DESC
LIMIT 10;
create (n:Node {x: 1.5e3, ok: true, none: null});
