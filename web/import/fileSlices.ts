// WebKit brings a worker's read of a chosen file through the page's thread, a whole read at once:
// one read of a backup of 40 MB held the page for 165–177 ms while the worker waited for it. A file
// read a slice at a time holds the page only as long as one slice takes.

/** How much of a file one read takes. */
export const READ_SLICE_BYTES = 2 * 1024 * 1024;

/** Reads `file` a slice at a time, handing each slice to `take` with the offset where it ends. */
export async function eachSlice(file: Blob, take: (bytes: Uint8Array, end: number) => void, size: number = READ_SLICE_BYTES): Promise<void> {
  for (let at = 0; at < file.size; at += size) {
    const end = Math.min(file.size, at + size);
    take(new Uint8Array(await file.slice(at, end).arrayBuffer()), end);
  }
}

/** A file's bytes, read a slice at a time into one buffer. */
export async function fileBytes(file: Blob, size: number = READ_SLICE_BYTES): Promise<Uint8Array> {
  const out = new Uint8Array(file.size);
  await eachSlice(file, (bytes, end) => out.set(bytes, end - bytes.length), size);
  return out;
}
