// A station field as a combobox with a list of suggestions: as the user
// types a name or a reading the service's best matches are offered; Down and
// Up move through them, Enter takes the one marked, Esc closes the list.

export class StationCombobox {
  constructor(input, list) {
    this.input = input;
    this.list = list;
    this.options = [];
    this.active = -1;
    this.asked = null;  // the request in flight, aborted by the next one
    input.addEventListener('input', () => this.suggest());
    input.addEventListener('keydown', (event) => this.onKey(event));
    input.addEventListener('blur', () => this.close());
    // mousedown rather than click, so that the field keeps its focus.
    list.addEventListener('mousedown', (event) => {
      const option = event.target.closest('[role="option"]');
      if (!option) return;
      event.preventDefault();
      this.take(Number(option.dataset.index));
    });
  }

  get isOpen() {
    return !this.list.hidden;
  }

  async suggest() {
    const text = this.input.value.trim();
    if (this.asked) this.asked.abort();
    if (!text) {
      this.show([]);
      return;
    }
    const asked = new AbortController();
    this.asked = asked;
    try {
      const reply = await fetch(`/api/v1/stations?q=${encodeURIComponent(text)}`,
                                {signal: asked.signal});
      const found = reply.ok ? await reply.json() : [];
      if (this.asked === asked) this.show(found);
    } catch (error) {
      if (error.name !== 'AbortError') this.show([]);
    }
  }

  show(stations) {
    this.options = stations;
    this.active = -1;
    this.list.replaceChildren();
    stations.forEach((station, index) => {
      const item = document.createElement('li');
      item.id = `${this.list.id}-${index}`;
      item.setAttribute('role', 'option');
      item.setAttribute('aria-selected', 'false');
      item.dataset.index = String(index);
      item.dataset.name = station.name;
      const name = document.createElement('span');
      name.className = 'name';
      name.textContent = station.name;
      const reading = document.createElement('span');
      reading.className = 'reading';
      reading.textContent = station.reading;
      item.append(name, reading);
      this.list.append(item);
    });
    const open = stations.length > 0 && document.activeElement === this.input;
    this.list.hidden = !open;
    this.input.setAttribute('aria-expanded', String(open));
    this.input.removeAttribute('aria-activedescendant');
  }

  mark(index) {
    const items = this.list.children;
    if (this.active >= 0 && items[this.active]) {
      items[this.active].setAttribute('aria-selected', 'false');
    }
    this.active = index;
    const item = items[index];
    item.setAttribute('aria-selected', 'true');
    item.scrollIntoView({block: 'nearest'});
    this.input.setAttribute('aria-activedescendant', item.id);
  }

  take(index) {
    this.input.value = this.options[index].name;
    this.close();
  }

  close() {
    if (this.asked) this.asked.abort();
    this.asked = null;
    this.list.hidden = true;
    this.active = -1;
    this.input.setAttribute('aria-expanded', 'false');
    this.input.removeAttribute('aria-activedescendant');
  }

  onKey(event) {
    if (event.isComposing) return;  // the keys belong to the input method
    const count = this.options.length;
    switch (event.key) {
      case 'ArrowDown':
        event.preventDefault();
        if (!this.isOpen) {
          if (count) {
            this.show(this.options);
            this.mark(0);
          } else {
            this.suggest();
          }
        } else if (count) {
          this.mark((this.active + 1) % count);
        }
        break;
      case 'ArrowUp':
        if (!this.isOpen || !count) return;
        event.preventDefault();
        this.mark(this.active <= 0 ? count - 1 : this.active - 1);
        break;
      case 'Enter':
        // With a suggestion marked Enter takes it; otherwise it sends the form.
        if (this.isOpen && this.active >= 0) {
          event.preventDefault();
          this.take(this.active);
        }
        break;
      case 'Escape':
        if (this.isOpen) {
          event.preventDefault();
          this.close();
        }
        break;
      default:
        break;
    }
  }
}
