import { pageLinks } from '../shell';
import { DataPageRows } from './DataPageRows';

/** The settings' data page: the import from other apps, privacy, the imported-history recheck and removing local data. */
export function DataPage() {
  const { ImportTiles, BackupRows } = pageLinks();
  return (
    <>
      <ImportTiles />
      <section className="setting-group">
        <div className="setting-group__card">
          <BackupRows />
        </div>
      </section>
      <DataPageRows />
    </>
  );
}
