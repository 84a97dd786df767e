# comment
library(stats)
f <- function(x, y = 2L, ...) {
  if (is.null(x) || !TRUE) return(NA)
  z <- x %in% c(1, 2.5e3, 0x1F)
  df$col <- paste0("a\n", 'b')
  for (i in seq_len(10)) print(i)
  `weird name` <- NULL
  lapply(lst, function(e) e + Inf)
}
