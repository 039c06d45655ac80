import { Suspense } from 'react';
import { pageLinks } from '../shell';

/** The settings' data page: the import from other apps (its other rows come with backups and exports). */
export function DataPage() {
  const { ImportTiles, BackupRows } = pageLinks();
  return (
    <Suspense fallback={null}>
      <ImportTiles />
      <section className="setting-group">
        <div className="setting-group__card">
          <BackupRows />
        </div>
      </section>
    </Suspense>
  );
}
