import { useLayoutEffect, useRef } from 'react';

/**
 * A text area as tall as its text. The engine here has no `field-sizing`, so the height is set from
 * the scroll height whenever the text changes.
 */
export function useGrow<T extends HTMLTextAreaElement>(value: string) {
  const ref = useRef<T>(null);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el) return;
    el.style.height = 'auto';
    el.style.height = `${el.scrollHeight + el.offsetHeight - el.clientHeight}px`;
  }, [value]);
  return ref;
}
