(function () {
  // Zoom controller: Ctrl with the wheel, or Ctrl/Meta with = + - 0, scales the body; every new
  // factor goes to the host, which keeps it for the next start.
  var min = 0.3, max = 5, step = 1.1;
  var zoom = parseFloat(document.body.getAttribute("data-zoom"));
  if (!(zoom >= min && zoom <= max)) zoom = 1;

  function clamp(z) {
    return Math.max(min, Math.min(max, z));
  }

  function apply() {
    if (document.body) document.body.style.zoom = zoom;
    __norla_saveZoom(zoom);
  }

  if (zoom !== 1) apply();

  // Not passive: cancelling is what keeps the engine from zooming or scrolling on its own.
  window.addEventListener("wheel", function (e) {
    if (!e.ctrlKey) return;
    e.preventDefault();
    zoom = clamp(e.deltaY < 0 ? zoom * step : zoom / step);
    apply();
  }, { passive: false });

  window.addEventListener("keydown", function (e) {
    if (!e.ctrlKey && !e.metaKey) return;
    if (e.key === "=" || e.key === "+") {
      zoom = clamp(zoom * step);
    } else if (e.key === "-") {
      zoom = clamp(zoom / step);
    } else if (e.key === "0") {
      zoom = 1;
    } else {
      return; // other shortcuts stay with the engine and the document
    }
    apply();
    e.preventDefault();
  });
})();
