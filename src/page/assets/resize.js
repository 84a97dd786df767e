(function () {
  // Resize reporter: once resizing has been quiet for 500 ms, the window's outer size goes to
  // the host, so a drag of the window edge makes one report.
  var timer;
  window.addEventListener("resize", function () {
    clearTimeout(timer);
    timer = setTimeout(function () {
      __norla_saveSize(window.outerWidth, window.outerHeight);
    }, 500);
  });
})();
