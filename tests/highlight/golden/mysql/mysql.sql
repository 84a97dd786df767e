# MySQL reads "..." as a string and # as a comment.
SET @have_innodb = (SELECT count(engine) FROM information_schema.engines WHERE support != 'NO');
SET @sql = "CREATE TABLE IF NOT EXISTS t (id int)", @@session.sql_mode = '';
CREATE TABLE IF NOT EXISTS `user` (
  Host char(255) binary DEFAULT '' NOT NULL,
  Priv longtext CHARACTER SET utf8mb4 NOT NULL DEFAULT '{}' CHECK (JSON_VALID(Priv)),
  note varchar(64) DEFAULT 'it\'s' COMMENT "a \"quoted\" note",
  PRIMARY KEY (Host)
) engine=Aria transactional=1;
CREATE DEFINER='mariadb.sys'@'localhost' SQL SECURITY DEFINER VIEW v AS SELECT 1 AND 0 XOR 1;
